/*
 * Sends a drawing load to StartJpegDecode and others to DecodeJpeg.
 */
#include "decode/jpeg_reader.h"

#include "decode/background_decode.h"
#include "decode/jpeg_decode.h"

void ReadJpeg(const char* path, bool displayNow) {
    if (displayNow)
        StartJpegDecode(path);
    else
        DecodeJpeg(path);
}

#include "decode/jpeg/jpeg_reader.h"

#include "decode/jpeg/background_decode.h"
#include "decode/jpeg/jpeg_decode.h"

void ReadJpeg(const char* path, bool displayNow) {
    if (displayNow)
        StartJpegDecode(path);
    else
        DecodeJpeg(path);
}

// DecodeJpeg: the synchronous path, for callers that draw the surface themselves.
#include "decode/jpeg_decode.h"
#include "decode/display_surface.h"
#include "decode/jpeg_decoder.h"
#include "decode/jpeg_errors.h"
#include "decode/jpeg_open.h"
#include "decode/jpeg_options.h"
#include "decode/jpeg_restart.h"
#include "decode/surface_bitmap.h"

// Without a bitmap no row is read and the started decode is simply released. A fatal error in the
// rows throws, so the lines after it run only without one.
void DecodeJpeg(const char* path) {
    if (!OpenJpegPicture(path, SetFastJpegOptions))
        return;
    NewSurface();
    if (Surface.bits && !(ReadJpegRows() && FinishJpegDecode()))
        AbandonJpegDecode(path);
    ReleaseJpegDecode();
    ShowPendingLibraryMessage();
}

// DecodeJpeg: the synchronous path, for callers that draw the surface themselves.
#include "decode/jpeg/jpeg_decode.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/jpeg/jpeg_errors.h"
#include "decode/jpeg/jpeg_open.h"
#include "decode/jpeg/jpeg_options.h"
#include "decode/jpeg/jpeg_restart.h"
#include "decode/jpeg/jpeg_surface.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_bitmap.h"
#include "decode/surface/surface_placement.h"
#include "state/view_state.h"

void DecodeJpeg(const char* path) {
    if (!OpenJpegPicture(path, SetFastJpegOptions))
        return;
    NewSurface();
    // Rows are read only when NewSurface left bits to write to. A fatal library error in either
    // step leaves through AbandonJpegDecode, which throws, so the lines below run only for a
    // finished or skipped decode.
    if (Surface.bits && !(ReadJpegRows() && FinishJpegDecode()))
        AbandonJpegDecode(path);
    ReleaseJpegDecode();
    // Held messages wait until no library call is active.
    ShowPendingLibraryMessage();
}

void InstallDecodedJpeg(const char* path, DecodedJpeg& decoded) {
    if (SkippedAfterRestart(path)) {
        LeaveNoJpegPicture();
        return;
    }
    ResetSurfaceHeader();
    SetJpegSurfaceHeader(decoded.width, decoded.height, false);
    PlacePicture(View.PaneRect);
    AdoptSurfaceBitmap(decoded.bitmap, decoded.bits);
    // Emptied so that the caller keeps no second handle to the surface's bitmap.
    decoded = DecodedJpeg{};
}

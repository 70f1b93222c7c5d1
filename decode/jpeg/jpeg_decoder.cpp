// The view's decoder on the interface thread: its start, the synchronous path, and the end of
// a decode that a fatal library error abandoned.
#include "decode/jpeg/jpeg_decoder.h"

#include "decode/as_recorded.h"
#include "decode/jpeg/background_decode.h"
#include "decode/jpeg/jpeg_errors.h"
#include "decode/jpeg/jpeg_options.h"
#include "decode/jpeg/jpeg_surface.h"
#include "decode/jpeg/jpeg_view_scale.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_bitmap.h"
#include "decode/surface/surface_placement.h"
#include "decode/surface/surface_turn.h"
#include "platform/win32.h"
#include "state/view_state.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

JpegSession Jpeg;

namespace {

// The current directory and the path, so that a relative name in another folder differs.
char failedPicture[2 * MAX_PATH + 2];

void KeyOf(const char* path, char (&key)[sizeof failedPicture]) {
    char directory[MAX_PATH];
    if (!GetCurrentDirectoryA(sizeof directory, directory))
        directory[0] = '\0';
    // For a.jpg with C:\pics as the current directory the key is C:\pics|a.jpg; text beyond the
    // buffer is cut, still terminated.
    std::snprintf(key, sizeof key, "%s|%s", directory, path);
}

} // namespace

void ReadJpeg(const char* path, bool displayNow) {
    if (displayNow)
        StartJpegDecode(path);
    else
        DecodeJpeg(path);
}

// The fast options give 24-bit rows, never colour indices.
void DecodeJpeg(const char* path) {
    if (!OpenJpegPicture(path, SetFastShownJpegOptions))
        return;
    const int turn = OrientationToApply(Jpeg.orientation);
    // The header needs its turned size before NewSurface, and the row target is taken from the
    // surface only after it.
    TurnJpegSurfaceHeader(turn);
    NewSurface();
    Jpeg.rows = TurnedJpegRows(turn);
    const auto colours = ColoursToApply(Jpeg.profile);
    std::optional<RowBands> bands;
    if (Surface.bits) {
        // The decode itself takes one of the threads.
        bands.emplace(colours.get(), turn, SurfacePixelBlock(), ConversionThreads() - 1);
        Jpeg.bands = bands->Active() ? &*bands : nullptr;
    }
    if (Surface.bits && !(ReadJpegRows(Jpeg) && FinishJpegSession(Jpeg)))
        AbandonJpegDecode(path);
    // The session points at the bands, so they are finished before it is closed.
    if (bands)
        bands->Finish();
    CloseJpegSession(Jpeg);
    ShowPendingLibraryMessage();
}

void TurnJpegSurfaceHeader(int turn) {
    const BITMAPINFOHEADER& h = Surface.header;
    if (!SwapsSides(turn) || h.biWidth == 0)
        return;
    // A header of 400 by 300 becomes 300 by 400, and the natural size is swapped to match, so the
    // picture has to be placed again.
    SetJpegSurfaceHeader(h.biHeight, h.biWidth, Jpeg.paletted);
    std::swap(Surface.naturalWidth, Surface.naturalHeight);
    PlacePicture(View.PaneRect);
}

JpegRows TurnedJpegRows(int turn) {
    JpegRows rows = SurfaceJpegRows();
    rows.flipped = FlipsRows(turn);
    rows.mirrored = MirrorsRows(turn);
    return rows;
}

// A reduced picture notes its own size, as the view's reduced decode does.
void InstallDecodedJpeg(DecodedPicture& decoded) {
    ResetSurfaceHeader();
    SetJpegSurfaceHeader(decoded.width, decoded.height, false);
    const SIZE natural = NaturalSize(decoded);
    // The sizes differ for a picture decoded at a reduced scale, say 4000 by 3000 decoded as 1000
    // by 750; the full size is then noted as the natural one.
    if (natural.cx != decoded.width || natural.cy != decoded.height) {
        Surface.naturalWidth = natural.cx;
        Surface.naturalHeight = natural.cy;
    }
    PlacePicture(View.PaneRect);
    AdoptSurfaceBitmap(decoded.bitmap, decoded.bits);
    decoded = DecodedPicture{};
}

bool OpenJpegPicture(const char* path, void (*options)(JpegSession&)) {
    // Tested before anything is opened. The test also forgets the remembered picture, so a second
    // call for the same path decodes it.
    if (SkippedAfterRestart(path)) {
        LeaveNoJpegPicture();
        return false;
    }
    SetUpDecodeErrors(Jpeg.errors);
    if (!OpenJpegSession(Jpeg, path)) {
        // Without a file the open itself failed, which only empties the view; with one, the
        // library raised the error and the decode ends in the restart.
        if (!Jpeg.file) {
            LeaveNoJpegPicture();
            return false;
        }
        AbandonJpegDecode(path);
    }
    if (!StartJpegSession(Jpeg, options))
        AbandonJpegDecode(path);
    SetUpJpegSurface(Jpeg);
    PlacePicture(View.PaneRect);
    return true;
}

void LeaveNoJpegPicture() {
    CloseJpegSession(Jpeg);
    ResetSurfaceHeader();
    PlacePicture(View.PaneRect);
}

void AbandonJpegDecode(const char* path) {
    // The session is closed before the box runs its message loop, and the key is stored before the
    // throw, for SkippedAfterRestart to find.
    CloseJpegSession(Jpeg);
    KeyOf(path, failedPicture);
    ShowPendingLibraryMessage();
    throw RestartRequest();
}

bool SkippedAfterRestart(const char* path) {
    if (failedPicture[0] == '\0')
        return false;
    char key[sizeof failedPicture];
    KeyOf(path, key);
    const bool skipped = std::strcmp(key, failedPicture) == 0;
    // Forgotten on a mismatch too: if a.jpg failed and b.jpg is decoded next, a.jpg is tried again
    // afterwards.
    ForgetAbandonedJpeg();
    return skipped;
}

void ForgetAbandonedJpeg() {
    failedPicture[0] = '\0';
}

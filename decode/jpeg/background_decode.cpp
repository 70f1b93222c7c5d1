// The view path: the decode is set up on the interface thread, and a decode thread decodes
// the rows and paints them at the chosen rate.
#include "decode/jpeg/background_decode.h"

#include "decode/jpeg/decode_control.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/jpeg/jpeg_errors.h"
#include "decode/jpeg/jpeg_open.h"
#include "decode/jpeg/jpeg_options.h"
#include "decode/jpeg/jpeg_surface.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_bitmap.h"
#include "decode/surface/surface_painting.h"
#include "platform/win32.h"
#include "state/settings.h"
#include "state/view_state.h"

namespace {

// The running or ended decode thread, until StopDecode has seen it end.
HANDLE decodeThread;

// A stop leaves the pane light grey and the decoded rows in the surface.
void EndStopped() {
    ClaimBlit();
    PaintEmptyPane();
    ReleaseBlit();
    jpeg_abort_decompress(&Jpeg.object);
}

DWORD WINAPI DecodeThread(LPVOID) {
    const bool finished = ReadJpegRowsPainting() && DecodeControl == Running && FinishJpegDecode();
    if (!finished)
        EndStopped();
    ReleaseJpegDecode();
    DecodeControl = Idle;
    return 0;
}

void StartThread() {
    Jpeg.rateMode = Prefs.RateMode;
    DecodeControl = Running;
    decodeThread = CreateThread(nullptr, 0, DecodeThread, nullptr, 0, nullptr);
    if (decodeThread)
        return;
    DecodeControl = Idle;
    LeaveNoJpegPicture();
    PaintEmptyPane();
}

} // namespace

void StartJpegDecode(const char* path) {
    if (!OpenJpegPicture(path, SetJpegOptions)) {
        PaintEmptyPane();
        return;
    }
    PaintFrame();
    NewSurface();
    if (!Surface.bits) {
        ReleaseJpegDecode();
    } else {
        if (Jpeg.paletted)
            BuildJpegPalette();
        StartThread();
    }
    ShowPendingLibraryMessage();
}

// A thread that ended on a library error has set StopRequested itself: it is waited for
// all the same, so that no load replaces the surface or the decoder under it.
void StopDecode() {
    std::int32_t running = Running;
    DecodeControl.compare_exchange_strong(running, StopRequested);
    if (!decodeThread)
        return;
    WaitForSingleObject(decodeThread, INFINITE);
    CloseHandle(decodeThread);
    decodeThread = nullptr;
}

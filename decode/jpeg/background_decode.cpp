// The view path: the decode is set up on the interface thread, and a decode thread decodes
// the rows and paints them at the chosen rate.
#include "decode/jpeg/background_decode.h"

#include "decode/jpeg/decode_control.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/jpeg/jpeg_errors.h"
#include "decode/jpeg/jpeg_options.h"
#include "decode/jpeg/jpeg_surface.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_bitmap.h"
#include "decode/surface/surface_painting.h"
#include "platform/win32.h"
#include "state/settings.h"
#include "state/view_state.h"

#include <iterator>

namespace {

// The running or ended decode thread, until StopDecode has seen it end.
HANDLE decodeThread;

// RateMode when the decode started.
std::int32_t rateMode;

struct RatePlan {
    std::int32_t band; // rows per copy while decoding; 0 for none
    bool wholeAtEnd;   // one copy of the visible part after the last row
};

// RateMode 0, 1, 2; any other value copies nothing.
constexpr RatePlan kRates[] = {{0, true}, {8, false}, {1, false}};

constexpr std::int32_t kRateModeCount = std::size(kRates);

RatePlan PlanOf(std::int32_t mode) {
    return mode >= 0 && mode < kRateModeCount ? kRates[mode] : RatePlan{0, false};
}

void CopyClaimed(std::int32_t firstRow, std::int32_t rowCount) {
    if (rowCount <= 0)
        return;
    ClaimBlit();
    CopyRows(firstRow, rowCount);
    ReleaseBlit();
}

// A step of the session: the rows, copied to the pane at rateMode, until the last or a stop
// request. The test follows each row, so one row is decoded even when a stop came at once.
void ReadRowsPainting(JpegSession& s) {
    const RatePlan plan = PlanOf(rateMode);
    const auto height = static_cast<std::int32_t>(s.object.output_height);
    do {
        ReadJpegRow(s);
        if (plan.band > 0 && s.row % plan.band == 0)
            CopyClaimed(s.row - plan.band, plan.band);
    } while (s.row < height && DecodeControl == Running);
    if (DecodeControl != Running)
        return;
    if (plan.band > 0)
        CopyClaimed(s.row - s.row % plan.band, s.row % plan.band);
    if (plan.wholeAtEnd)
        CopyClaimed(0, Place.visibleHeight);
}

// A stop leaves the pane light grey and the decoded rows in the surface.
void EndStopped() {
    ClaimBlit();
    PaintEmptyPane();
    ReleaseBlit();
    AbortJpegSession(Jpeg);
}

DWORD WINAPI DecodeThread(LPVOID) {
    const bool finished =
        RunJpegStep(Jpeg, ReadRowsPainting) && DecodeControl == Running && FinishJpegSession(Jpeg);
    if (!finished)
        EndStopped();
    CloseJpegSession(Jpeg);
    DecodeControl = Idle;
    return 0;
}

void StartThread() {
    rateMode = Prefs.RateMode;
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
    Jpeg.rows = SurfaceJpegRows();
    if (!Surface.bits) {
        CloseJpegSession(Jpeg);
    } else {
        if (Jpeg.paletted)
            BuildJpegPalette(Jpeg.object);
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

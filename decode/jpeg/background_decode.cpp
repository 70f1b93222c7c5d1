// The view path: the decode is set up on the interface thread, and a decode thread decodes
// the rows and paints them at the chosen rate.
#include "decode/jpeg/background_decode.h"

#include "decode/as_recorded.h"
#include "decode/jpeg/decode_control.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/jpeg/jpeg_errors.h"
#include "decode/jpeg/jpeg_surface.h"
#include "decode/jpeg/jpeg_view_scale.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_bitmap.h"
#include "decode/surface/surface_painting.h"
#include "decode/surface/surface_placement.h"
#include "platform/win32.h"
#include "state/settings.h"
#include "state/view_state.h"

#include <cstdlib>
#include <iterator>
#include <memory>
#include <utility>

namespace {

// The running or ended decode thread, until StopDecode has seen it end.
HANDLE decodeThread;

// RateMode when the decode started.
std::int32_t rateMode;

// A picture that is turned on its side is decoded as stored into memory of its own and turned
// into the surface once its last row is in: then it paints at the rate's band size.
int sidewaysTurn;
std::unique_ptr<std::uint8_t, decltype(&std::free)> storedRows{nullptr, &std::free};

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

void CopyVisibleClaimed() {
    ClaimBlit();
    CopyVisibleRows();
    ReleaseBlit();
}

// Decoded rows first to first + count, where a flipped picture has them: counted from the end.
void CopyDecoded(const JpegSession& s, std::int32_t first, std::int32_t count) {
    CopyClaimed(s.rows.flipped ? s.rows.height - first - count : first, count);
}

// A step of the session: the rows, copied to the pane at rateMode as they come unless the
// picture is turned on its side, until the last or a stop request. The test follows each row,
// so one row is decoded even when a stop came at once.
void ReadRowsPainting(JpegSession& s) {
    const RatePlan plan = PlanOf(rateMode);
    const std::int32_t band = sidewaysTurn ? 0 : plan.band;
    const auto height = static_cast<std::int32_t>(s.object.output_height);
    do {
        ReadJpegRow(s);
        if (band > 0 && s.row % band == 0)
            CopyDecoded(s, s.row - band, band);
    } while (s.row < height && DecodeControl == Running);
    if (DecodeControl != Running || sidewaysTurn)
        return;
    if (band > 0)
        CopyDecoded(s, s.row - s.row % band, s.row % band);
    if (plan.wholeAtEnd || (band > 0 && ShownScaled()))
        CopyVisibleClaimed();
}

// The stored rows decoded so far, turned into the surface.
void TurnStoredRows(const JpegSession& s) {
    const BITMAPINFOHEADER& h = Surface.header;
    const int bytes = s.rows.indices ? 1 : 3;
    const PixelBlock stored{s.rows.bits, h.biHeight, h.biWidth, s.rows.stride};
    const PixelBlock turned{Surface.bits, h.biWidth, h.biHeight,
                            static_cast<std::size_t>(SurfaceStride(h.biWidth, h.biBitCount))};
    TurnPixels(sidewaysTurn, stored, turned, bytes);
}

// The whole turned picture's visible part, in the rate's bands.
void PaintTurned() {
    const RatePlan plan = PlanOf(rateMode);
    const std::int32_t band = plan.band > 0 ? plan.band : Place.visibleHeight;
    if (plan.band == 0 && !plan.wholeAtEnd)
        return;
    if (ShownScaled()) {
        CopyVisibleClaimed();
        return;
    }
    for (std::int32_t first = 0; first < Place.visibleHeight && DecodeControl == Running;
         first += band)
        CopyClaimed(first, std::min(band, Place.visibleHeight - first));
}

// Rows decoded as stored are turned, and painted when the decode is still running.
void EndSideways() {
    if (!sidewaysTurn)
        return;
    TurnStoredRows(Jpeg);
    if (DecodeControl == Running)
        PaintTurned();
}

// A stop leaves the pane light grey and the decoded rows in the surface.
void EndStopped() {
    ClaimBlit();
    PaintEmptyPane();
    ReleaseBlit();
    AbortJpegSession(Jpeg);
}

DWORD WINAPI DecodeThread(LPVOID) {
    const bool read = RunJpegStep(Jpeg, ReadRowsPainting);
    EndSideways();
    const bool finished = read && DecodeControl == Running && FinishJpegSession(Jpeg);
    if (!finished)
        EndStopped();
    CloseJpegSession(Jpeg);
    storedRows.reset();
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
    storedRows.reset();
    LeaveNoJpegPicture();
    PaintEmptyPane();
}

// Where the rows go: into the surface, flipped or mirrored as the turn asks, or, turned on
// its side, into memory of their own as stored (false when none can be had).
bool DirectRows(int turn) {
    sidewaysTurn = SwapsSides(turn) ? turn : 0;
    Jpeg.rows = TurnedJpegRows(turn);
    if (!sidewaysTurn)
        return true;
    const auto width = static_cast<std::int32_t>(Jpeg.object.output_width);
    const auto height = static_cast<std::int32_t>(Jpeg.object.output_height);
    const std::uint64_t stride = SurfaceStride(width, Jpeg.paletted ? 8 : 24);
    storedRows.reset(static_cast<std::uint8_t*>(
        std::calloc(static_cast<std::size_t>(height), static_cast<std::size_t>(stride))));
    Jpeg.rows = JpegRows{storedRows.get(), stride, height, Jpeg.paletted, false, false};
    return storedRows != nullptr;
}

// The colours of the file's profile: the palette's at once, true-colour rows as they come.
void ConvertColours() {
    const auto transform = ColoursToApply(Jpeg.profile);
    if (!transform)
        return;
    if (Jpeg.paletted)
        ConvertSurfaceColours(*transform);
    else
        Jpeg.rowColours = transform;
}

} // namespace

void StartJpegDecode(const char* path) {
    if (!OpenJpegPicture(path, SetViewJpegOptions)) {
        PaintEmptyPane();
        return;
    }
    const int turn = OrientationToApply(Jpeg.orientation);
    TurnJpegSurfaceHeader(turn);
    PaintFrame();
    NewSurface();
    if (!Surface.bits || !DirectRows(turn)) {
        CloseJpegSession(Jpeg);
        storedRows.reset();
    } else {
        if (Jpeg.paletted)
            BuildJpegPalette(Jpeg.object);
        ConvertColours();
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

// The library calls of a decode. Every call that can raise a fatal error runs as a step inside
// RunGuarded, the one function that holds a restart buffer; the steps keep their state in Jpeg
// and own nothing that would need unwinding.
#include "decode/jpeg/decode_control.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/jpeg/jpeg_errors.h"
#include "decode/jpeg/jpeg_surface.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_painting.h"
#include "platform/win32.h"
#include "platform/win_files.h"
#include "state/view_drawing.h"
#include "state/view_state.h"

#include <iterator>
#include <jerror.h>

JpegDecoder Jpeg;

namespace {

// What the library may hold at once beyond the surface (its whole-picture buffers of
// progressive files and the two-pass quantiser).
constexpr long kLibraryMemoryLimit = 512L << 20;

struct RatePlan {
    std::int32_t band; // rows per copy while decoding; 0 for none
    bool wholeAtEnd;   // one copy of the visible part after the last row
};

// RateMode 0, 1, 2; any other value copies nothing.
constexpr RatePlan kRates[] = {{0, true}, {8, false}, {1, false}};

constexpr std::int32_t kRateModeCount = std::size(kRates);

RatePlan PlanOf(std::int32_t rateMode) {
    return rateMode >= 0 && rateMode < kRateModeCount ? kRates[rateMode] : RatePlan{0, false};
}

// Progressive files rarely carry more than a dozen scans; each scan is a pass over the
// picture, so a file of thousands of tiny scans would hold the interface thread for minutes.
constexpr int kMaxScans = 500;

void LimitScans(j_common_ptr object) {
    auto* c = reinterpret_cast<j_decompress_ptr>(object);
    if (c->input_scan_number > kMaxScans)
        ERREXIT4(c, JERR_BAD_PROGRESSION, c->Ss, c->Se, c->Ah, c->Al);
}

jpeg_progress_mgr scanLimit;

void (*pendingOptions)();

bool RunGuarded(void (*step)()) {
    std::jmp_buf restart;
    DecodeErrors.restart = &restart;
    if (setjmp(restart)) {
        DecodeErrors.restart = nullptr;
        return false;
    }
    step();
    DecodeErrors.restart = nullptr;
    return true;
}

void CopyClaimed(std::int32_t firstRow, std::int32_t rowCount) {
    if (rowCount <= 0)
        return;
    ClaimBlit();
    CopyRows(firstRow, rowCount);
    ReleaseBlit();
}

void CreateAndReadHeader() {
    jpeg_create_decompress(&Jpeg.object);
    Jpeg.created = true;
    LimitJpegDecode(Jpeg.object, scanLimit);
    jpeg_stdio_src(&Jpeg.object, Jpeg.file);
    jpeg_read_header(&Jpeg.object, TRUE);
}

void StartAndAllocate() {
    pendingOptions();
    jpeg_start_decompress(&Jpeg.object);
    const JDIMENSION samples = Jpeg.object.output_width * Jpeg.object.output_components;
    Jpeg.rowBuffer = Jpeg.object.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&Jpeg.object),
                                                   JPOOL_IMAGE, samples, 1);
    Jpeg.row = 0;
}

void ReadOneRow() {
    JSAMPROW target = JpegRowTarget(Jpeg.row, Jpeg.rowBuffer[0]);
    jpeg_read_scanlines(&Jpeg.object, &target, 1);
    StoreJpegRow(Jpeg.row, target);
    ++Jpeg.row;
}

void ReadRows() {
    while (Jpeg.row < static_cast<std::int32_t>(Jpeg.object.output_height))
        ReadOneRow();
}

// The test follows each row, so one row is decoded even when a stop came at once.
void ReadRowsPainting() {
    const std::int32_t band = PlanOf(Jpeg.rateMode).band;
    const auto height = static_cast<std::int32_t>(Jpeg.object.output_height);
    do {
        ReadOneRow();
        if (band > 0 && Jpeg.row % band == 0)
            CopyClaimed(Jpeg.row - band, band);
    } while (Jpeg.row < height && DecodeControl == Running);
    if (DecodeControl != Running)
        return;
    if (band > 0)
        CopyClaimed(Jpeg.row - Jpeg.row % band, Jpeg.row % band);
    if (PlanOf(Jpeg.rateMode).wholeAtEnd)
        CopyClaimed(0, Place.visibleHeight);
}

void Finish() {
    jpeg_finish_decompress(&Jpeg.object);
}

} // namespace

void LimitJpegDecode(jpeg_decompress_struct& object, jpeg_progress_mgr& progress) {
    object.mem->max_memory_to_use = kLibraryMemoryLimit;
    progress = jpeg_progress_mgr{LimitScans, 0, 0, 0, 0};
    object.progress = &progress;
}

bool BeginJpegDecode(const char* path) {
    SetUpDecodeErrors();
    Jpeg.object.err = &DecodeErrors.manager;
    Jpeg.file = platform::OpenStream(path, "rb");
    if (!Jpeg.file)
        return false;
    return RunGuarded(CreateAndReadHeader);
}

bool StartJpegDecompress(void (*options)()) {
    pendingOptions = options;
    return RunGuarded(StartAndAllocate);
}

bool ReadJpegRows() {
    return RunGuarded(ReadRows);
}

bool ReadJpegRowsPainting() {
    return RunGuarded(ReadRowsPainting);
}

bool FinishJpegDecode() {
    return RunGuarded(Finish);
}

void ReleaseJpegDecode() {
    if (Jpeg.created)
        jpeg_destroy_decompress(&Jpeg.object);
    Jpeg.created = false;
    Jpeg.rowBuffer = nullptr;
    if (Jpeg.file)
        std::fclose(Jpeg.file);
    Jpeg.file = nullptr;
}

bool PalettedDisplay() {
    return GetDeviceCaps(ViewContext(), BITSPIXEL) == 8;
}

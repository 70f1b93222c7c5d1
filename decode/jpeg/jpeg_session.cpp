// The library calls of a decode. Every call that can raise a fatal error runs as a step inside
// RunJpegStep, which runs it through RunLibraryStep, the one function that holds a restart
// buffer; the steps keep their state in the session and own nothing that would need unwinding.
#include "decode/jpeg/jpeg_session.h"

#include "decode/jpeg/jpeg_markers.h"
#include "decode/jpeg/jpeg_source.h"
#include "decode/jpeg/jpeg_surface.h"

#include <jerror.h>
#include <utility>

namespace {

// What the library may hold at once beyond the picture (its whole-picture buffers of
// progressive files and the two-pass quantiser).
constexpr long kLibraryMemoryLimit = 512L << 20;

// Progressive files rarely carry more than a dozen scans; each scan is a pass over the
// picture, so a file of thousands of tiny scans would hold the interface thread for minutes.
constexpr int kMaxScans = 500;

void LimitScans(j_common_ptr object) {
    auto* c = reinterpret_cast<j_decompress_ptr>(object);
    if (c->input_scan_number > kMaxScans)
        ERREXIT4(c, JERR_BAD_PROGRESSION, c->Ss, c->Se, c->Ah, c->Al);
}

void CreateAndReadHeader(JpegSession& s) {
    jpeg_create_decompress(&s.object);
    s.created = true;
    s.object.mem->max_memory_to_use = kLibraryMemoryLimit;
    s.progress = jpeg_progress_mgr{LimitScans, 0, 0, 0, 0};
    s.object.progress = &s.progress;
    ReadJpegFrom(&s.object, *s.input);
    SaveRecordingMarkers(&s.object);
    jpeg_read_header(&s.object, TRUE);
}

void StartAndAllocate(JpegSession& s) {
    s.options(s);
    jpeg_start_decompress(&s.object);
    const JDIMENSION samples = s.object.output_width * s.object.output_components;
    s.rowBuffer = s.object.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&s.object), JPOOL_IMAGE,
                                             samples, 1);
    s.row = 0;
}

void ReadRows(JpegSession& s) {
    while (s.row < static_cast<std::int32_t>(s.object.output_height) &&
           !(s.stop && s.stop->load(std::memory_order_relaxed)))
        ReadJpegRow(s);
}

void Finish(JpegSession& s) {
    jpeg_finish_decompress(&s.object);
}

// A session's step as RunLibraryStep calls it.
struct SessionStep {
    JpegSession* session;
    void (*step)(JpegSession&);
};

void RunSessionStep(void* context) {
    const auto* call = static_cast<const SessionStep*>(context);
    call->step(*call->session);
}

std::uint8_t* RowOf(const JpegRows& rows, std::int32_t r) {
    if (!rows.bits || r < 0 || r >= rows.height)
        return nullptr;
    const std::int32_t fromBottom = rows.flipped ? r : rows.height - 1 - r;
    return rows.bits + rows.stride * static_cast<std::uint64_t>(fromBottom);
}

// A decoded row in its place: its colours converted, its pixels mirrored.
void FinishRow(const JpegSession& s, std::uint8_t* out) {
    const auto width = static_cast<std::int32_t>(s.object.output_width);
    if (s.rowColours && !s.rows.indices)
        ConvertPixels(*s.rowColours, out, static_cast<std::size_t>(width));
    if (s.rows.mirrored)
        MirrorRow(out, width, s.rows.indices ? 1 : 3);
}

} // namespace

bool RunJpegStep(JpegSession& s, void (*step)(JpegSession&)) {
    SessionStep call{&s, step};
    return RunLibraryStep(s.errors, RunSessionStep, &call);
}

bool OpenJpegSession(JpegSession& s, const char* path) {
    auto file = std::make_unique<ByteSource>();
    if (!file->Open(path))
        return false;
    s.file = std::move(file);
    return OpenJpegSession(s, *s.file);
}

bool OpenJpegSession(JpegSession& s, ByteSource& source) {
    s.object.err = &s.errors.manager;
    s.input = &source;
    if (!RunJpegStep(s, CreateAndReadHeader))
        return false;
    s.orientation = JpegOrientation(s.object);
    s.profile = JpegColourProfile(s.object);
    return true;
}

bool StartJpegSession(JpegSession& s, void (*options)(JpegSession&)) {
    s.options = options;
    return RunJpegStep(s, StartAndAllocate);
}

bool ReadJpegRows(JpegSession& s) {
    return RunJpegStep(s, ReadRows);
}

bool FinishJpegSession(JpegSession& s) {
    return RunJpegStep(s, Finish);
}

// Samples that are already the row's bytes (colour indices, grey levels of an 8-bit row,
// blue, green, red) are decoded in place, the others converted from the row buffer.
void ReadJpegRow(JpegSession& s) {
    std::uint8_t* out =
        s.bands && s.bands->Sideways() ? s.bands->SidewaysRow(s.row) : RowOf(s.rows, s.row);
    const bool inPlace = out && (s.rows.indices || s.object.out_color_space == JCS_EXT_BGR);
    JSAMPROW target = inPlace ? out : s.rowBuffer[0];
    jpeg_read_scanlines(&s.object, &target, 1);
    if (out && !inPlace)
        ConvertJpegRow(s.object, target, out);
    if (out)
        FinishRow(s, out);
    if (out && s.bands)
        s.bands->RowDone(s.row, out);
    ++s.row;
}

void AbortJpegSession(JpegSession& s) {
    jpeg_abort_decompress(&s.object);
}

void CloseJpegSession(JpegSession& s) {
    if (s.created)
        jpeg_destroy_decompress(&s.object);
    s.created = false;
    s.rowBuffer = nullptr;
    s.rows = JpegRows{};
    s.rowColours.reset();
    s.bands = nullptr;
    s.input = nullptr;
    s.file.reset();
}

// The demultiplexer reads the container (simple, extended and animated files alike) and is
// allowed a file cut short, so that a picture whose data ends early still shows its first
// rows. The library reports every failure as a status; none leaves it otherwise.
#include "decode/webp/webp_reader.h"

#include "decode/exif_orientation.h"
#include "decode/webp/webp_frame.h"

#include <cstring>
#include <memory>
#include <webp/demux.h>

namespace {

// No file as large as the largest picture the target takes holds a real picture.
constexpr std::uint64_t kMostFileBytes = std::uint64_t{1} << 30;

struct DemuxDelete {
    void operator()(WebPDemuxer* demux) const { WebPDemuxDelete(demux); }
};
using Demux = std::unique_ptr<WebPDemuxer, DemuxDelete>;

bool HasWebpSignature(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WEBP", 4) == 0;
}

const char* HeaderRefusal(WebPDemuxState state, const std::vector<std::uint8_t>& bytes) {
    if (!HasWebpSignature(bytes))
        return "not a WebP file";
    if (state == WEBP_DEMUX_PARSING_HEADER)
        return "a WebP file that ends inside its header";
    return "a WebP file whose header is damaged";
}

// The Exif Orientation, where the file has one; 0 otherwise.
int OrientationOf(WebPDemuxer* demux) {
    WebPChunkIterator chunk = {};
    int orientation = 0;
    if (WebPDemuxGetChunk(demux, "EXIF", 1, &chunk))
        orientation = ExifOrientation({chunk.chunk.bytes, chunk.chunk.size});
    WebPDemuxReleaseChunkIterator(&chunk);
    return orientation;
}

// The ICC profile, where the file has one.
void ReadProfile(WebPDemuxer* demux, ReadResult& result) {
    WebPChunkIterator chunk = {};
    if (WebPDemuxGetChunk(demux, "ICCP", 1, &chunk))
        result.colourProfile.assign(chunk.chunk.bytes, chunk.chunk.bytes + chunk.chunk.size);
    WebPDemuxReleaseChunkIterator(&chunk);
}

// The first frame's place on the canvas; false when it does not lie wholly inside it (which
// the library checks only for frames it holds whole).
bool PlaceOf(const WebPIterator& frame, std::int32_t canvasWidth, std::int32_t canvasHeight,
             FramePlace* place) {
    *place = {frame.x_offset, frame.y_offset, frame.width, frame.height, frame.has_alpha != 0};
    return place->x >= 0 && place->y >= 0 && place->width > 0 && place->height > 0 &&
           place->width <= canvasWidth - place->x && place->height <= canvasHeight - place->y;
}

const char* StatusReason(VP8StatusCode status) {
    switch (status) {
    case VP8_STATUS_OK:
        return "";
    case VP8_STATUS_SUSPENDED:
    case VP8_STATUS_NOT_ENOUGH_DATA:
        return "a WebP file whose data ends early";
    case VP8_STATUS_UNSUPPORTED_FEATURE:
        return "a WebP picture in a form the library does not decode";
    case VP8_STATUS_OUT_OF_MEMORY:
        return "not enough memory for the WebP picture";
    default:
        return "a WebP file whose data is damaged";
    }
}

// A frame that fills its canvas is decoded reduced to the size the target asks for, when that
// is smaller; the canvas is then that size. Any other frame is decoded at its own size.
bool ReducedPlace(const PictureTarget& target, int orientation, std::int32_t canvasWidth,
                  std::int32_t canvasHeight, FramePlace* place) {
    if (place->x != 0 || place->y != 0 || place->width != canvasWidth ||
        place->height != canvasHeight)
        return false;
    const SIZE size = target.DecodeSize(canvasWidth, canvasHeight, orientation);
    if (size.cx <= 0 || size.cy <= 0 || size.cx > canvasWidth || size.cy > canvasHeight ||
        (size.cx == canvasWidth && size.cy == canvasHeight))
        return false;
    *place = {0, 0, size.cx, size.cy, place->hasAlpha, true};
    return true;
}

// The first frame decoded into the target, begun at the canvas's size or reduced.
void ReadFirstFrame(WebPDemuxer* demux, const WebPIterator& frame, PictureTarget& target,
                    ReadResult& result) {
    const auto width = static_cast<std::int32_t>(WebPDemuxGetI(demux, WEBP_FF_CANVAS_WIDTH));
    const auto height = static_cast<std::int32_t>(WebPDemuxGetI(demux, WEBP_FF_CANVAS_HEIGHT));
    FramePlace place;
    if (!PlaceOf(frame, width, height, &place)) {
        result.reason = "a WebP frame that does not fit its canvas";
        return;
    }
    const int orientation = OrientationOf(demux);
    const bool reduced = ReducedPlace(target, orientation, width, height, &place);
    const std::int32_t canvasWidth = reduced ? place.width : width;
    const std::int32_t canvasHeight = reduced ? place.height : height;
    const BITMAPINFOHEADER header = PictureTarget::HeaderOf(canvasWidth, canvasHeight, 24);
    if (!(reduced ? target.BeginReduced(header, width, height) : target.Begin(header)))
        return;
    const FrameRows done = DecodeFrame({frame.fragment.bytes, frame.fragment.size}, place,
                                       canvasWidth, canvasHeight, target);
    result.reason = StatusReason(done.status);
    if (done.rows > 0) {
        result.outcome = ReadResult::Outcome::Picture;
        result.orientation = orientation;
        ReadProfile(demux, result);
    }
}

} // namespace

ReadResult ReadWebp(ByteSource& source, PictureTarget& target) {
    ReadResult result;
    std::vector<std::uint8_t> bytes;
    if (!source.ReadRest(bytes, kMostFileBytes)) {
        result.reason = "a WebP file larger than 1 GiB";
        return result;
    }
    const WebPData data = {bytes.data(), bytes.size()};
    WebPDemuxState state = WEBP_DEMUX_PARSING_HEADER;
    const Demux demux(WebPDemuxPartial(&data, &state));
    if (!demux) {
        result.reason = HeaderRefusal(state, bytes);
        return result;
    }
    WebPIterator frame = {};
    if (WebPDemuxGetFrame(demux.get(), 1, &frame))
        ReadFirstFrame(demux.get(), frame, target, result);
    else // a whole file without a frame is one the library calls damaged
        result.reason = "a WebP file that ends before its picture";
    WebPDemuxReleaseIterator(&frame);
    return result;
}

// A frame that is opaque and fills its canvas is decoded straight into the target's rows, in
// the target's blue, green, red order; any other frame into a picture of its own with alpha,
// then composited row by row. The incremental decoder is handed the whole bitstream at once: a
// cut-short or damaged one leaves it suspended or failed with the rows it finished, which
// stay.
#include "decode/webp/webp_frame.h"

#include "decode/library_rows.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr std::size_t kRgbaBytes = 4;

// The frame through the incremental decoder into config's output buffer.
FrameRows RunDecoder(std::span<const std::uint8_t> bitstream, WebPDecoderConfig& config,
                     std::int32_t height) {
    WebPIDecoder* decoder = WebPIDecode(nullptr, 0, &config);
    if (!decoder)
        return {VP8_STATUS_OUT_OF_MEMORY, 0};
    const VP8StatusCode status = WebPIUpdate(decoder, bitstream.data(), bitstream.size());
    int lastRow = 0;
    if (!WebPIDecGetRGB(decoder, &lastRow, nullptr, nullptr, nullptr))
        lastRow = 0;
    WebPIDelete(decoder);
    return {status, status == VP8_STATUS_OK ? height : std::clamp(lastRow, 0, height)};
}

// A config whose output is the frame's pixels of the colour space at rgba, rows stride bytes
// apart (negative: each row below the one before in memory), in bytes of memory there; a
// reduced frame is scaled by the library's area filter as it is decoded.
WebPDecoderConfig ConfigInto(const FramePlace& place, WEBP_CSP_MODE space, std::uint8_t* rgba,
                             int stride, std::size_t bytes) {
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    if (place.reduced) {
        config.options.use_scaling = 1;
        config.options.scaled_width = place.width;
        config.options.scaled_height = place.height;
    }
    config.output.colorspace = space;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = rgba;
    config.output.u.RGBA.stride = stride;
    config.output.u.RGBA.size = bytes;
    return config;
}

// The target's rows lie bottom row first, so from the top row each next one is a stride lower
// in memory; the library checks that the frame fits the bytes it is given.
FrameRows DecodeIntoTarget(std::span<const std::uint8_t> bitstream, const FramePlace& place,
                           PictureTarget& target) {
    const std::span<std::uint8_t> top = target.Row(0);
    const std::size_t stride = top.size();
    const std::size_t bytes =
        stride * static_cast<std::size_t>(place.height - 1) + 3 * std::size_t(place.width);
    WebPDecoderConfig config =
        ConfigInto(place, MODE_BGR, top.data(), -static_cast<int>(stride), bytes);
    return RunDecoder(bitstream, config, place.height);
}

// Canvas row r, the frame's pixels where it lies and transparent around it.
class CanvasRows {
  public:
    CanvasRows(const FramePlace& place, std::int32_t canvasWidth, const std::uint8_t* frame)
        : place_(place), frame_(frame), line_(kRgbaBytes * static_cast<std::size_t>(canvasWidth)) {}

    const std::uint8_t* Row(std::int32_t r) {
        std::ranges::fill(line_, 0);
        if (r >= place_.y && r < place_.y + place_.height)
            std::memcpy(line_.data() + kRgbaBytes * static_cast<std::size_t>(place_.x),
                        frame_ + FrameStride() * static_cast<std::size_t>(r - place_.y),
                        FrameStride());
        return line_.data();
    }

  private:
    std::size_t FrameStride() const { return kRgbaBytes * static_cast<std::size_t>(place_.width); }

    const FramePlace& place_;
    const std::uint8_t* frame_;
    std::vector<std::uint8_t> line_;
};

FrameRows DecodeComposited(std::span<const std::uint8_t> bitstream, const FramePlace& place,
                           std::int32_t canvasWidth, std::int32_t canvasHeight,
                           PictureTarget& target) {
    const std::size_t bytes =
        kRgbaBytes * static_cast<std::size_t>(place.width) * static_cast<std::size_t>(place.height);
    const std::unique_ptr<std::uint8_t[]> frame(new (std::nothrow) std::uint8_t[bytes]);
    if (!frame)
        return {VP8_STATUS_OUT_OF_MEMORY, 0};
    WebPDecoderConfig config = ConfigInto(place, MODE_RGBA, frame.get(),
                                          static_cast<int>(kRgbaBytes) * place.width, bytes);
    const FrameRows done = RunDecoder(bitstream, config, place.height);
    CanvasRows canvas(place, canvasWidth, frame.get());
    for (std::int32_t r = 0; r < canvasHeight; ++r)
        if (r < place.y + done.rows || r >= place.y + place.height)
            PutRgbaRow(target, r, canvas.Row(r), canvasWidth);
    return done;
}

} // namespace

FrameRows DecodeFrame(std::span<const std::uint8_t> bitstream, const FramePlace& place,
                      std::int32_t canvasWidth, std::int32_t canvasHeight, PictureTarget& target) {
    const bool fillsCanvas =
        place.x == 0 && place.y == 0 && place.width == canvasWidth && place.height == canvasHeight;
    if (fillsCanvas && !place.hasAlpha)
        return DecodeIntoTarget(bitstream, place, target);
    return DecodeComposited(bitstream, place, canvasWidth, canvasHeight, target);
}

// A WebP frame's bitstream decoded by the library into a target that holds its canvas.
#pragma once

#include "decode/picture_target.h"

#include <cstdint>
#include <span>
#include <webp/decode.h>

// Where a frame lies on its canvas; it lies wholly inside it.
struct FramePlace {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool hasAlpha = false;
    // The frame is decoded reduced by the library to width x height from its own size.
    bool reduced = false;
};

// How far the decode went: the library's status, and the frame's rows decoded from the top.
struct FrameRows {
    VP8StatusCode status = VP8_STATUS_OK;
    std::int32_t rows = 0;
};

// Decodes the frame into a target begun at the canvas's size, as the canvas shows it before
// any other frame: the frame composited over the pane's grey, the canvas around it transparent
// (so grey too). Rows of the frame past those decoded stay as the target held them.
FrameRows DecodeFrame(std::span<const std::uint8_t> bitstream, const FramePlace& place,
                      std::int32_t canvasWidth, std::int32_t canvasHeight, PictureTarget& target);

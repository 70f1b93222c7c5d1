// Where a picture reader's rows go: the display surface, made for the picture, filled row by
// row and drawn into the view pane when the load draws. Every row is bounded by the bitmap's
// real size, so a reader that miscounts can drop rows, never write outside the surface.
#pragma once

#include "platform/win32.h"

#include <cstddef>
#include <cstdint>
#include <span>

class RowSink {
  public:
    // drawing: the load draws into the view pane (displayNow, or a reader that always draws).
    explicit RowSink(bool drawing) : drawing_(drawing) {}

    // Makes the surface for a width x height picture of 8 or 24 bits per pixel, the other
    // header fields at their start values: placed in the pane, framed when drawing, the bitmap
    // made. False when the size is refused (CheckSurfaceSize) or no bitmap can be made: the
    // surface then holds no picture and every row is dropped.
    bool Begin(std::int32_t width, std::int32_t height, int bitsPerPixel);
    // The same with a header of the reader's own (the BMP reader adopts its file's). The
    // surface is bottom-up whatever the sign of the height: a reader of a top-down file puts
    // its first row at picture row 0.
    bool Begin(const BITMAPINFOHEADER& header);

    // Installs the colours of an 8-bit picture (count entries of red, green, blue).
    void Palette(const std::uint8_t* rgb, int count);

    // Picture row r (0 = top): its bytes, padding included; empty outside the picture.
    std::span<std::uint8_t> Row(std::int32_t r);
    // Copies bytes into row r, at most the row's length; a row outside the picture is dropped.
    void Put(std::int32_t r, std::span<const std::uint8_t> bytes);
    // The whole pixel memory, the bottom row first, stride bytes a row.
    std::span<std::uint8_t> Pixels();

    // The end of the read: the picture's visible part copied into the pane when drawing.
    void Show();
    // The end of a read that made no surface: none is left holding an earlier picture, and
    // the pane is emptied when drawing.
    void ShowNothing();

  private:
    bool drawing_;
    std::size_t stride_ = 0;
    std::int32_t rows_ = 0;
};

// The eight Exif orientations: how a picture stored row by row is turned to stand as it was
// taken. 1 (and 0, none recorded) keeps it as stored; 2 to 4 mirror it or turn it half round;
// 5 to 8 exchange its sides.
#pragma once

#include <cstddef>
#include <cstdint>

// Whether the orientation changes the picture at all (2 to 8).
bool TurnsPicture(int orientation);
// Whether the turned picture's width is the stored height (5 to 8).
bool SwapsSides(int orientation);
// The turned picture's column that holds stored row r of a picture height rows high, for an
// orientation that exchanges the sides.
std::int32_t TurnedColumnOfRow(int orientation, std::int32_t r, std::int32_t height);
// Whether the turned picture's row r is the stored row height - 1 - r (3 and 4).
bool FlipsRows(int orientation);
// Whether each turned row is its stored row read right to left (2 and 3).
bool MirrorsRows(int orientation);

// Pixel memory in rows bottom-up, as the surface keeps it; width and height in pixels.
struct PixelBlock {
    std::uint8_t* bits;
    std::int32_t width;
    std::int32_t height;
    std::size_t stride; // bytes from one row to the next, padding included
};

// Writes from turned into to, whose size is the turned size; bytesPerPixel 1, 3 or 4 (palette
// pictures turn their indices). Padding bytes of to are left as they are.
void TurnPixels(int orientation, const PixelBlock& from, const PixelBlock& to, int bytesPerPixel);

// Reverses the order of the row's width pixels in place.
void MirrorRow(std::uint8_t* row, std::int32_t width, int bytesPerPixel);

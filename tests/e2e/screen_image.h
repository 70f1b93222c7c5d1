// Pictures on the screen and the pictures the tests expect there, compared pixel by pixel.
#pragma once

#include "tests/e2e/x_windows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// An expected pixel of this value is not compared.
inline constexpr std::uint32_t kAnyColour = 0xFF000000u;

inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kLightGrey = 0xC0C0C0;
inline constexpr std::uint32_t kGrey = 0x808080;
inline constexpr std::uint32_t kBlack = 0x000000;

// 0xRRGGBB pixels, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int w, int h, std::uint32_t colour);
    std::uint32_t At(int x, int y) const;
    // Both clip to the image.
    void Fill(const Rect& r, std::uint32_t colour);
    void Paste(const Image& picture, int x, int y);
    Image Crop(const Rect& r) const;
    bool operator==(const Image&) const = default;
};

// The pixels of a rectangle of the screen (root coordinates).
Image Grab(XDisplay* x, const Rect& r);

struct Mismatch {
    int x = 0;
    int y = 0;
    std::uint32_t expected = 0;
    std::uint32_t actual = 0;
    long count = 0; // pixels that differ
};

// The first pixel, row by row, whose channels differ by more than tolerance; nothing when
// the pictures agree. Pictures of different sizes differ at (-1, -1).
std::optional<Mismatch> FirstDifference(const Image& expected, const Image& actual,
                                        int tolerance = 0);
std::string Describe(const Mismatch& m);

// The picture as an RGB PNG file (pixels not compared show black); false on failure.
bool WritePng(const Image& image, const std::string& path);

} // namespace e2e

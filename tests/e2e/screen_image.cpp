/*
 * Brings screen contents and drawn expectations into the same flat array of 0xRRGGBB pixels, so
 * that a test can compare them index by index. Expected pictures are put together with Fill, Paste
 * and Crop, the screen comes in through Grab, and FirstDifference walks both arrays in step before
 * Describe words its result. The marker kAnyColour has bits set above the 24 colour bits, so a
 * grabbed pixel can never equal it.
 */
#include "tests/e2e/screen_image.h"

#include "tools/png_file.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace e2e {
namespace {

// Compares channel by channel because packed values mislead: 0x010000 and 0x00FFFF are 1 apart as
// numbers but 255 apart in green and blue.
bool Within(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift : {16, 8, 0}) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(d) > tolerance)
            return false;
    }
    return true;
}

// The 8-bit value of a channel of an X pixel, from the visual's mask.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
    // With no bit set, the loop below would find nothing to stop at.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    // The channel's largest value, so the scaling suits a mask of any width: for 0xF800 the shift
    // is 11 and max is 31, and a field of 16 gives 16 * 255 / 31 = 131.
    const unsigned long max = mask >> shift;
    return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255 / max);
}

} // namespace

Image::Image(int w, int h, std::uint32_t colour)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, colour) {}

// There is no bounds check: x must be in [0, width) and y in [0, height).
std::uint32_t Image::At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
}

void Image::Fill(const Rect& r, std::uint32_t colour) {
    for (int y = std::max(0, r.y); y < std::min(height, r.y + r.height); ++y)
        for (int x = std::max(0, r.x); x < std::min(width, r.x + r.width); ++x)
            pixels[static_cast<std::size_t>(y) * width + x] = colour;
}

// The loops run over this image's own coordinates, already clipped, so x - x0 and y - y0 stay
// inside picture. Pixels of kAnyColour are copied like the rest.
void Image::Paste(const Image& picture, int x0, int y0) {
    for (int y = std::max(0, y0); y < std::min(height, y0 + picture.height); ++y)
        for (int x = std::max(0, x0); x < std::min(width, x0 + picture.width); ++x)
            pixels[static_cast<std::size_t>(y) * width + x] = picture.At(x - x0, y - y0);
}

Image Image::Crop(const Rect& r) const {
    Image part(r.width, r.height, kAnyColour);
    // The negative offset brings r's corner to (0, 0): with r.x = 10, column 0 of the part reads
    // column 10 here. Whatever of r lies outside this image keeps kAnyColour.
    part.Paste(*this, -r.x, -r.y);
    return part;
}

Image Grab(XDisplay* x, const Rect& r) {
    XImage* shot = XGetImage(x, DefaultRootWindow(x), r.x, r.y, static_cast<unsigned>(r.width),
                             static_cast<unsigned>(r.height), AllPlanes, ZPixmap);
    // A rectangle reaching off the screen is an X error; if the error handler returns, the result
    // is null and the caller gets a 0 by 0 image.
    if (!shot)
        return {};
    Image image(r.width, r.height, 0);
    for (int yy = 0; yy < r.height; ++yy)
        for (int xx = 0; xx < r.width; ++xx) {
            const unsigned long p = XGetPixel(shot, xx, yy);
            image.pixels[static_cast<std::size_t>(yy) * r.width + xx] =
                Channel(p, shot->red_mask) << 16 | Channel(p, shot->green_mask) << 8 |
                Channel(p, shot->blue_mask);
        }
    XDestroyImage(shot);
    return image;
}

std::optional<Mismatch> FirstDifference(const Image& expected, const Image& actual, int tolerance) {
    // The negative x is what Describe recognises as a size mismatch. Returning here also keeps the
    // loop from indexing past the end of a smaller actual picture.
    if (expected.width != actual.width || expected.height != actual.height)
        return Mismatch{-1, -1, 0, 0, static_cast<long>(expected.pixels.size())};
    std::optional<Mismatch> first;
    for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
        const std::uint32_t want = expected.pixels[i];
        if (want == kAnyColour || Within(want, actual.pixels[i], tolerance))
            continue;
        // Rows lie end to end, so with a width of 10 index 25 is (5, 2). The count starts at 0
        // because the increment below includes this pixel too.
        if (!first)
            first = Mismatch{static_cast<int>(i % expected.width),
                             static_cast<int>(i / expected.width), want, actual.pixels[i], 0};
        ++first->count;
    }
    return first;
}

std::string Describe(const Mismatch& m) {
    if (m.x < 0)
        return "the pictures differ in size";
    char text[160];
    std::snprintf(text, sizeof text,
                  "first difference at (%d, %d): expected #%06X, shown #%06X; %ld pixels differ",
                  m.x, m.y, m.expected, m.actual, m.count);
    return text;
}

bool WritePng(const Image& image, const std::string& path) {
    std::vector<std::uint32_t> argb(image.pixels.size());
    std::transform(image.pixels.begin(), image.pixels.end(), argb.begin(),
                   [](std::uint32_t p) { return p == kAnyColour ? 0u : p; });
    return png::WritePng(path, image.width, image.height, argb, false);
}

} // namespace e2e

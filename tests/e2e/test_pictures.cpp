/*
 * Draws a landscape by formula, pixel by pixel, with no random source or changing state, so the
 * same arguments give the same picture again. Landscape works in fractions of the width and
 * height, chooses a band by comparing the height with wavy borders, and blends palette colours
 * within it. Pack then adds the noise and cuts the result down to 0xRRGGBB.
 */
#include "tests/e2e/test_pictures.h"

#include <algorithm>
#include <cmath>

namespace e2e {
namespace {

// Channels run from 0 to 255 but stay fractional, so blending loses nothing before Pack.
struct Colour {
    double r, g, b;
};

struct Palette {
    Colour skyTop, skyLow, sun, mountains, hills, meadow;
};

constexpr Palette kPalettes[] = {
    {{40, 90, 190}, {170, 205, 240}, {255, 250, 210}, {95, 115, 150}, {60, 130, 60}, {90, 160, 50}},
    {{40, 30, 90}, {250, 150, 80}, {255, 220, 120}, {80, 60, 90}, {50, 70, 50}, {80, 90, 40}},
    {{120, 130, 145},
     {200, 200, 205},
     {240, 240, 235},
     {110, 115, 125},
     {80, 110, 85},
     {105, 130, 80}},
};

Colour Mix(const Colour& a, const Colour& b, double t) {
    // Callers rely on this clamp: a hill pixel 0.2 below its border asks for 0.3 - 0.4 = -0.1 and
    // gets the plain hills colour.
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Fixed noise in [-1, 1] for a pixel.
double Noise(int x, int y) {
    // Unsigned arithmetic wraps by definition, so large coordinates still hash to the same bits
    // everywhere.
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xFFFF) / 32767.5 - 1.0;
}

std::uint32_t Pack(const Colour& c, double grain) {
    auto channel = [grain](double v) {
        // One grain for all three channels varies the brightness; the clamp keeps a channel from
        // spilling into its neighbour's bits.
        return static_cast<std::uint32_t>(std::clamp(v + grain, 0.0, 255.0));
    };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

Colour Sky(const Palette& p, double u, double v, double aspect) {
    Colour sky = Mix(p.skyTop, p.skyLow, v / 0.55);
    // Scaling the horizontal distance by the aspect measures both directions in picture heights,
    // which keeps the sun round in a wide picture.
    const double d = std::hypot((u - 0.72) * aspect, v - 0.22);
    if (d < 0.06)
        return p.sun;
    // The glow weighs 0.6 at the sun's rim and fades with distance, to about 0.24 at d = 0.16.
    return Mix(sky, p.sun, 0.6 * std::exp(-(d - 0.06) * 9.0));
}

} // namespace

Image Landscape(int width, int height, int variant) {
    const Palette& p = kPalettes[std::clamp(variant, 0, 2)];
    const double aspect = static_cast<double>(width) / height;
    Image image(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = static_cast<double>(x) / width;
            const double v = static_cast<double>(y) / height;
            const double ridge =
                0.42 + 0.07 * std::sin(u * 9.0 + variant) + 0.03 * std::sin(u * 31.0);
            const double hill =
                0.62 + 0.05 * std::sin(u * 5.0 + 2.0 * variant) + 0.02 * std::sin(u * 17.0);
            const double meadow = 0.8 + 0.02 * std::sin(u * 3.0 + 1.0);
            Colour c;
            double grain = 3.0 * Noise(x, y);
            // The bands are tested from the top down. Their borders cannot cross: ridge is at most
            // 0.52, hill stays within 0.55 to 0.69, and meadow is at least 0.78.
            if (v < ridge) {
                c = Sky(p, u, v, aspect);
            } else if (v < hill) {
                c = Mix(p.mountains, p.skyLow, 0.35 - (v - ridge) * 1.5);
            } else if (v < meadow) {
                c = Mix(p.hills, p.mountains, 0.3 - (v - hill) * 2.0);
                grain = 10.0 * Noise(x, y);
            } else {
                c = Mix(p.meadow, p.hills, (v - meadow) * 2.5);
                // Halving x gives two neighbouring columns the same noise, so the grass has a
                // coarser grain.
                grain = 18.0 * Noise(x / 2, y);
            }
            image.pixels[static_cast<std::size_t>(y) * width + x] = Pack(c, grain);
        }
    return image;
}

} // namespace e2e

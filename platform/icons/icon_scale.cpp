/*
 * Resamples to a square icon by box averaging: ScaleIcon asks Span which source rows and columns a
 * target pixel covers, adds those pixels to a Sum and stores its average. The source needs at
 * least one pixel on each side, since Span yields one even for an empty side.
 */
#include "platform/icons/icon_scale.h"

#include <algorithm>

namespace platform::icon {
namespace {

struct Sum {
    std::uint64_t a = 0, r = 0, g = 0, b = 0, n = 0;

    void Add(std::uint32_t p) {
        std::uint64_t alpha = p >> 24;
        a += alpha;
        r += ((p >> 16) & 0xFF) * alpha;
        g += ((p >> 8) & 0xFF) * alpha;
        b += (p & 0xFF) * alpha;
        ++n;
    }

    // Weighting by alpha keeps transparent pixels from tinting edges: 0xFFFF0000 with 0x00000000
    // gives a = 255, r = 65025, n = 2, so 0x7FFF0000. A zero a would be a division by zero.
    std::uint32_t Average() const {
        if (a == 0)
            return 0;
        auto channel = [this](std::uint64_t c) { return static_cast<std::uint32_t>(c / a); };
        return static_cast<std::uint32_t>(a / n) << 24 | channel(r) << 16 | channel(g) << 8 |
               channel(b);
    }
};

// The source span [first, last) that target index i of size covers in a side of length.
void Span(int i, int size, int length, int* first, int* last) {
    *first = static_cast<int>(static_cast<long long>(i) * length / size);
    *last = std::max(*first + 1, static_cast<int>(static_cast<long long>(i + 1) * length / size));
}

} // namespace

IconPixels ScaleIcon(const IconPixels& image, int size) {
    IconPixels out;
    out.width = size;
    out.height = size;
    out.argb.resize(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        int y0, y1;
        // From 48 rows to 32, target row 1 averages source rows 1 and 2; from 16 to 32, rows 0 and
        // 1 both repeat source row 0.
        Span(y, size, image.height, &y0, &y1);
        for (int x = 0; x < size; ++x) {
            int x0, x1;
            Span(x, size, image.width, &x0, &x1);
            Sum sum;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    sum.Add(image.argb[static_cast<std::size_t>(sy) * image.width + sx]);
            out.argb[static_cast<std::size_t>(y) * size + x] = sum.Average();
        }
    }
    return out;
}

} // namespace platform::icon

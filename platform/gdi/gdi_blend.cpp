/*
 * Blends a row in runs: each stretch of visible pixels is read into scratch, composited there and
 * written back before the next is sought.
 */
#include "platform/gdi/gdi_blend.h"

namespace platform::gdi {

namespace {

std::uint32_t Over(std::uint32_t under, std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    // An opaque pixel replaces what is below; the mask drops its alpha byte.
    if (a == 255)
        return argb & 0xFFFFFF;
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t top = (argb >> shift) & 0xFF;
        const std::uint32_t bottom = (under >> shift) & 0xFF;
        // Adding 127 rounds to the nearest value: 200 over 101 at alpha 128 is 150.7 and gives
        // 151.
        out |= ((top * a + bottom * (255 - a) + 127) / 255) << shift;
    }
    return out;
}

} // namespace

void BlendRow(const Surface& s, RowWriter& writer, int x, int y, int count,
              const std::uint32_t* argb, std::vector<std::uint32_t>& scratch) {
    // The buffer only grows, so a caller can reuse it across rows.
    if (scratch.size() < static_cast<std::size_t>(count))
        scratch.resize(static_cast<std::size_t>(count));
    int i = 0;
    while (i < count) {
        if ((argb[i] >> 24) == 0) {
            ++i;
            continue;
        }
        int end = i;
        while (end < count && (argb[end] >> 24) != 0)
            ++end;
        const int run = end - i;
        ReadRow(s, x + i, y, run, scratch.data());
        for (int k = 0; k < run; ++k)
            scratch[static_cast<std::size_t>(k)] =
                Over(scratch[static_cast<std::size_t>(k)], argb[i + k]);
        writer.Write(x + i, y, run, scratch.data());
        i = end;
    }
}

} // namespace platform::gdi

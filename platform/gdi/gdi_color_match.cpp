/*
 * Finds the table entry closest to a colour, directly at first and later through a cache of two
 * parallel arrays. Cached answers are not dropped when the table or the usable flags change, so a
 * matcher must not outlive either state. Lookups modify the matcher without a lock.
 */
#include "platform/gdi/gdi_color_match.h"

namespace platform::gdi {

namespace {
// Bit 24 lies above any masked colour, so cached black is 0x01000000 and differs from an empty
// slot's 0.
constexpr std::uint32_t kFilled = 0x01000000;
constexpr std::size_t kCacheSize = 1 << 15;
// A few lookups (a fill, a colour table's translation) search directly; the cache pays off
// only for per-pixel matching.
constexpr int kDirectLookups = 512;

std::size_t CacheSlot(std::uint32_t rgb) {
    // Keeps the top five bits of each channel: 0xFF8040 gives 0x7C00 | 0x0200 | 0x0008 = 0x7E08.
    return ((rgb >> 9) & 0x7C00) | ((rgb >> 6) & 0x03E0) | ((rgb >> 3) & 0x001F);
}
} // namespace

ColorMatcher::ColorMatcher(const RGBQUAD* colors, int count, const bool* usable)
    : colors_(colors), count_(colors ? count : 0), usable_(usable) {}

std::uint8_t ColorMatcher::Nearest(std::uint32_t rgb) {
    rgb &= 0xFFFFFF;
    // The 513th call is the first to allocate the cache.
    if (keys_.empty() && ++directLookups_ <= kDirectLookups)
        return Search(rgb);
    if (keys_.empty()) {
        keys_.assign(kCacheSize, 0);
        values_.assign(kCacheSize, 0);
    }
    const std::size_t slot = CacheSlot(rgb);
    // Colours differing only in their low three bits per channel share a slot; comparing the full
    // colour keeps one from getting the other's answer.
    if (keys_[slot] != (rgb | kFilled)) {
        keys_[slot] = rgb | kFilled;
        values_[slot] = Search(rgb);
    }
    return values_[slot];
}

std::uint8_t ColorMatcher::Search(std::uint32_t rgb) const {
    const int r = static_cast<int>(rgb >> 16);
    const int g = static_cast<int>((rgb >> 8) & 0xFF);
    const int b = static_cast<int>(rgb & 0xFF);
    int best = 0;
    // Larger than the greatest distance, 3 * 255 * 255 = 195075, so the first usable entry
    // replaces it. With no usable entry the result stays 0.
    int bestDistance = 1 << 30;
    for (int i = 0; i < count_ && i < 256; ++i) {
        if (usable_ && !usable_[i])
            continue;
        const int dr = colors_[i].rgbRed - r;
        const int dg = colors_[i].rgbGreen - g;
        const int db = colors_[i].rgbBlue - b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
            if (distance == 0)
                break;
        }
    }
    return static_cast<std::uint8_t>(best);
}

} // namespace platform::gdi

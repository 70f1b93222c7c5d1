/*
 * Finds titles by looking down each pixel column for a dark pixel and joining columns that lie
 * close together into runs, whose middles are returned.
 */
#include "tests/e2e/menu_titles.h"

namespace e2e {
namespace {

// Letters of one title lie closer together than this; titles lie further apart.
constexpr int kTitleGap = 8;

bool Dark(std::uint32_t pixel) {
    const int r = (pixel >> 16) & 0xFF;
    const int g = (pixel >> 8) & 0xFF;
    const int b = pixel & 0xFF;
    return r + g + b < 3 * 0x70;
}

bool ColumnHasText(const Image& bar, int x) {
    for (int y = 0; y < bar.height; ++y)
        if (Dark(bar.At(x, y)))
            return true;
    return false;
}

} // namespace

std::vector<int> MenuTitleCentres(const Image& bar) {
    std::vector<int> centres;
    int first = -1;
    int last = -1;
    for (int x = 0; x <= bar.width; ++x) {
        const bool text = x < bar.width && ColumnHasText(bar, x);
        // Only later text closes a run: after last = 20, text at 28 still joins it and text at 29
        // starts another.
        if (text && first >= 0 && x - last > kTitleGap) {
            centres.push_back((first + last) / 2);
            first = -1;
        }
        if (text) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    // No text follows the last run, so it is closed here; a bar without dark pixels gives an empty
    // list.
    if (first >= 0)
        centres.push_back((first + last) / 2);
    return centres;
}

} // namespace e2e

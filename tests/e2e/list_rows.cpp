/*
 * Checks list rows against flat pictures built here: strips and whole rows go to ShowsSoon, while
 * the search for a name polls its own grabs. Row places every row from the window's current size,
 * so the program must have been started first.
 */
#include "tests/e2e/list_rows.h"

#include "tests/e2e/main_layout.h"

#include <sstream>

namespace e2e {
namespace {

constexpr int kRowHeight = 14;
constexpr int kSpotLeft = 16;
constexpr int kSpotWidth = 4;

// One pixel with all three channels below 0x80 is enough. A pure red, 0xFF0000, does not count.
bool ShowsText(const Image& row) {
    for (std::uint32_t pixel : row.pixels)
        if ((pixel >> 16 & 0xFF) < 0x80 && (pixel >> 8 & 0xFF) < 0x80 && (pixel & 0xFF) < 0x80)
            return true;
    return false;
}

} // namespace

testing::AssertionResult ListScene::RowsShowSoon(const std::vector<std::uint32_t>& backgrounds,
                                                 const std::string& name) const {
    const int rows = static_cast<int>(backgrounds.size());
    // One picture covers all the rows: three backgrounds make it 4 x 42, the last filling y = 28
    // to 41.
    Image expected(kSpotWidth, kRowHeight * rows, kWhite);
    for (int n = 0; n < rows; ++n)
        expected.Fill({0, kRowHeight * n, kSpotWidth, kRowHeight}, backgrounds[n]);
    const Rect first = Row(0);
    return ShowsSoon({first.x + kSpotLeft, first.y, kSpotWidth, kRowHeight * rows}, expected, name);
}

testing::AssertionResult ListScene::RowHasTextSoon(int n) const {
    if (PollUntil([&] { return ShowsText(GrabClient(Row(n))); }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "list row " << n << " shows no name";
}

testing::AssertionResult ListScene::RowEmptySoon(int n) const {
    const Rect row = Row(n);
    // The whole row must be white, so a row coloured as current or marked fails even without a
    // name.
    return ShowsSoon(row, Image(row.width, row.height, kWhite), "row " + std::to_string(n));
}

void ListScene::Keys(const std::string& keys) const {
    std::istringstream words(keys);
    for (std::string key; words >> key;)
        Key(key);
}

Rect ListScene::Row(int n) const {
    const Rect client = ClientArea();
    return ListRow(client.width, client.height, n);
}

} // namespace e2e

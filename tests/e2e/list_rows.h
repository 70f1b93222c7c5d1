// What the list's rows must show, for scenes that walk, mark, delete and rename: the
// background of each row, read at a spot between the kind icon and the name (x = 16 to 19)
// that only the background colours, and whether a row shows a name at all.
#pragma once

#include "tests/e2e/scene.h"

#include <string>
#include <vector>

namespace e2e {

class ListScene : public Scene {
  protected:
    // The first rows' spots show these backgrounds, first row first (kGrey for the current
    // row, kBlack for the current and marked one, kLightGrey for a marked one, else kWhite).
    testing::AssertionResult RowsShowSoon(const std::vector<std::uint32_t>& backgrounds,
                                          const std::string& name) const;
    // Row n shows text (a name) / is empty, as the screen shows it within the patience.
    testing::AssertionResult RowHasTextSoon(int n) const;
    testing::AssertionResult RowEmptySoon(int n) const;

    // Several keys by their X names, separated by blanks, one after the other.
    void Keys(const std::string& keys) const;
    // The list's row n (from the first row shown), in client coordinates.
    Rect Row(int n) const;
};

} // namespace e2e

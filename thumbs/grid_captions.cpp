#include "thumbs/grid_captions.h"

#include "catalog/file_entry.h"
#include "state/browsing_state.h"
#include "state/view_drawing.h"
#include "thumbs/grid_layout.h"

#include <cstring>

namespace {

// The band fills the cell's bottom rows; the text starts two rows above it.
constexpr int kBandTop = 56;
constexpr int kBandWidth = 58;
constexpr int kTextLeft = 3;
constexpr int kTextTop = 54;

// The caption: the name's first kShown characters, followed by ".." when it has kShown or more.
constexpr std::size_t kShown = 8;
using CaptionText = char[kShown + 3];

void CutName(const char* name, CaptionText& text) {
    std::memset(text, 0, sizeof text);
    std::memcpy(text, name, strnlen(name, kShown));
    text[kShown] = '.';
    text[kShown + 1] = '.';
    text[kShown + 2] = '\0';
}

} // namespace

void DrawThumbCaption(int index, bool selected) {
    const int columns = GridColumns();
    if (columns == 0 || index < 0 || index >= Table.Count)
        return;
    const POINT cell = CellOrigin(index - Browse.GridTop, columns);
    const RECT band = {cell.x, cell.y + kBandTop, cell.x + kBandWidth, cell.y + kCellSize};
    HDC dc = ViewContext();
    FillRect(dc, &band, static_cast<HBRUSH>(GetStockObject(selected ? BLACK_BRUSH : LTGRAY_BRUSH)));
    SetTextColor(dc, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
    CaptionText text;
    CutName(Table.storage[index].Name, text);
    TextOutA(dc, cell.x + kTextLeft, cell.y + kTextTop, text, static_cast<int>(std::strlen(text)));
}

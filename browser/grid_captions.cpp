/*
 * Draws one entry's caption into its grid cell, placed relative to Browse.GridTop.
 */
#include "browser/grid_captions.h"

#include "browser/thumb_cells.h"
#include "catalog/file_entry.h"
#include "state/browsing_state.h"
#include "state/view_drawing.h"

#include <cstring>

namespace {

// The caption: the name's first 8 characters, followed by ".." when it has 8 or more.
void CaptionText(const char* name, char (&text)[11]) {
    // A shorter name leaves a zero before the dots, which ends the string there: "a.jpg" stays as
    // it is, while "holiday 2019" becomes "holiday ..".
    std::memset(text, 0, sizeof text);
    std::memcpy(text, name, strnlen(name, 8));
    text[8] = '.';
    text[9] = '.';
    text[10] = '\0';
}

} // namespace

void DrawThumbCaption(int index, bool selected) {
    const int columns = GridColumns();
    if (columns == 0 || index < 0 || index >= Table.Count)
        return;
    // With 5 columns and GridTop 10, entry 17 has p = 7: column 2, row 1.
    const int p = index - Browse.GridTop;
    const int x = p % columns * kCellSize + 5;
    const int y = p / columns * kCellSize;
    const RECT band = {x, y + 56, x + 58, y + 68};
    HDC dc = ViewContext();
    FillRect(dc, &band, static_cast<HBRUSH>(GetStockObject(selected ? BLACK_BRUSH : LTGRAY_BRUSH)));
    SetTextColor(dc, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
    char text[11];
    CaptionText(Table.storage[index].Name, text);
    TextOutA(dc, x + 3, y + 54, text, static_cast<int>(std::strlen(text)));
}

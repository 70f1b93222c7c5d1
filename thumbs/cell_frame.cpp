#include "thumbs/cell_frame.h"

namespace {

void Fill(HDC dc, const RECT& rect, int stockBrush) {
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(stockBrush)));
}

// Lines from `from` through `corner` to `to` (excluded) with pen.
void DrawLines(HDC dc, HPEN pen, POINT from, POINT corner, POINT to) {
    HGDIOBJ previous = SelectObject(dc, pen);
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, corner.x, corner.y);
    LineTo(dc, to.x, to.y);
    SelectObject(dc, previous);
}

} // namespace

// The white line comes first, so the grey one takes the corner they share.
void DrawCellFrame(HDC dc, int x, int y) {
    HPEN grey = CreatePen(PS_SOLID, 1, RGB(127, 127, 127));
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    Fill(dc, {x + kFrameStart, y + kFrameStart, x + kFrameEnd, y + kFrameEnd}, BLACK_BRUSH);
    Fill(dc, {x + 3, y + 3, x + 55, y + 55}, LTGRAY_BRUSH);
    DrawLines(dc, white, {x + 54, y + 3}, {x + 3, y + 3}, {x + 3, y + 54});
    DrawLines(dc, grey, {x + 54, y + 3}, {x + 54, y + 54}, {x + 3, y + 54});
    DeleteObject(white);
    DeleteObject(grey);
}

/*
 * Paints the file list through one set of GDI objects held in List. CreateListDrawing must fill it
 * before anything is drawn, and ReadListClient must supply the client rectangle that bounds the
 * fills. PaintList clears the pane and passes the entries to DrawListRow, which skips those out of
 * view.
 */
#include "browser/list_drawing.h"

#include "browser/list_row_text.h"
#include "browser/title.h"
#include "catalog/file_entry.h"
#include "resources/kind_icon_art.h"
#include "resources/resource_ids.h"
#include "state/browsing_state.h"
#include "state/pane_font.h"
#include "state/shell_state.h"

#include <cstring>

namespace {

// Where each text of a row starts.
constexpr int kNameColumn = 20;
constexpr int kSizeColumn = 145;
constexpr int kDateColumn = 195;
constexpr int kTimeColumn = 265;
// Where a size ends at the most: seven digits drawn at the size column end there.
constexpr int kSizeEnd = kDateColumn - 1;
// The kind icon lies at the row's left edge, one pixel below its top.
constexpr int kIconTop = 1;

// Drawing objects of the list, kept for the window's life.
struct ListDrawing {
    HDC dc = nullptr;
    HFONT font = nullptr;
    // What the device context held before; it goes back in before our font is deleted.
    HGDIOBJ oldFont = nullptr;
    HDC iconDC = nullptr;
    HBITMAP iconStrip = nullptr;
    HGDIOBJ oldIconBitmap = nullptr;
    RECT client = {};
};

ListDrawing List;

void UpdateScrollBar(HWND hwnd) {
    SetScrollPos(hwnd, SB_VERT, Browse.ListTop, TRUE);
    // ListSpan is one less than the rows in view. With a span of 9 and 25 entries the range is 0
    // to 15, and top 15 shows entries 15 to 24.
    if (Browse.ListSpan + 1 < Table.Count) {
        ShowScrollBar(hwnd, SB_VERT, TRUE);
        SetScrollRange(hwnd, SB_VERT, 0, Table.Count - Browse.ListSpan - 1, FALSE);
    } else {
        ShowScrollBar(hwnd, SB_VERT, FALSE);
    }
}

void WriteText(int x, int top, const char* text) {
    TextOutA(List.dc, x, top, text, static_cast<int>(std::strlen(text)));
}

// A size too wide for its column (eight digits or more) ends before the date instead of
// running into it, and hides the end of a long name beneath it.
void WriteSize(int top, const char* size, HBRUSH background) {
    SIZE extent = {};
    GetTextExtentPoint32A(List.dc, size, static_cast<int>(std::strlen(size)), &extent);
    int x = kSizeColumn;
    // A text 60 pixels wide would end at 205, past 194, so it starts at 134 instead.
    if (kSizeColumn + extent.cx > kSizeEnd) {
        x = kSizeEnd - extent.cx;
        const RECT box = {x, top, kSizeEnd, top + kListRowHeight};
        FillRect(List.dc, &box, background);
    }
    WriteText(x, top, size);
}

} // namespace

void CreateListDrawing(HWND list) {
    List.dc = GetDC(list);
    List.font = CreatePaneFont();
    List.oldFont = SelectObject(List.dc, List.font);
    List.iconDC = CreateCompatibleDC(List.dc);
    List.iconStrip = LoadBitmapA(Shell.Instance, MAKEINTRESOURCEA(kKindIconStrip));
    List.oldIconBitmap = SelectObject(List.iconDC, List.iconStrip);
    // Text leaves the row's fill colour visible behind it.
    SetBkMode(List.dc, TRANSPARENT);
}

void ReleaseListDrawing(HWND list) {
    // A bitmap or font cannot be deleted properly while selected, so the old objects are selected
    // back first.
    SelectObject(List.iconDC, List.oldIconBitmap);
    DeleteObject(List.iconStrip);
    DeleteDC(List.iconDC);
    SelectObject(List.dc, List.oldFont);
    DeleteObject(List.font);
    ReleaseDC(list, List.dc);
    List = ListDrawing{};
}

int ReadListClient(HWND list) {
    GetClientRect(list, &List.client);
    return List.client.bottom;
}

void PaintList() {
    PAINTSTRUCT ps;
    BeginPaint(Shell.ListPane, &ps);
    UpdateScrollBar(Shell.ListPane);
    // Drops whatever the scroll bar change invalidated since BeginPaint; the whole list is drawn
    // below anyway.
    ValidateRect(Shell.ListPane, nullptr);
    FillRect(List.dc, &List.client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    for (int i = 0; i < Table.Count; ++i)
        DrawListRow(i);
    EndPaint(Shell.ListPane, &ps);
    UpdateTitle();
}

void DrawListRow(int index) {
    if (index < Browse.ListTop || index > Browse.ListTop + Browse.ListSpan)
        return;
    // A short table can end before the visible span does, so the index is checked before storage
    // is read.
    if (index < 0 || index >= Table.Count)
        return;
    const FileEntry& entry = Table.storage[index];
    FILETIME local;
    SYSTEMTIME when;
    FileTimeToLocalFileTime(&entry.WriteTime, &local);
    FileTimeToSystemTime(&local, &when);

    int top = (index - Browse.ListTop) * kListRowHeight;
    RECT row = {0, top, List.client.right, top + kListRowHeight};
    bool current = index == Table.CurrentIndex;
    int brush = current ? (entry.Marked ? BLACK_BRUSH : GRAY_BRUSH)
                        : (entry.Marked ? LTGRAY_BRUSH : WHITE_BRUSH);
    const auto background = static_cast<HBRUSH>(GetStockObject(brush));
    FillRect(List.dc, &row, background);
    SetTextColor(List.dc, current ? RGB(255, 255, 255) : RGB(0, 0, 0));

    ListRowText text;
    FormatListRow(entry.Name, entry.Size, when, &text);
    WriteText(kNameColumn, top, text.name);
    // Must follow the name, because a wide size paints its box over the name's end.
    WriteSize(top, text.size, background);
    WriteText(kDateColumn, top, text.date);
    WriteText(kTimeColumn, top, text.time);
    // The strip holds the icons side by side in the order of the Kind values: Kind 3 is copied
    // from three icon widths in.
    BitBlt(List.dc, 0, top + kIconTop, kKindIconWidth, kKindIconHeight, List.iconDC,
           entry.Kind * kKindIconWidth, 0, SRCCOPY);
}

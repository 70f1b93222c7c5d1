#include "browser/list_window.h"

#include "browser/key_commands.h"
#include "browser/list_row_text.h"
#include "browser/picture_window.h"
#include "browser/title.h"
#include "catalog/enter_directory.h"
#include "catalog/file_entry.h"
#include "catalog/file_kind.h"
#include "resources/resource_ids.h"
#include "state/browsing_state.h"
#include "state/pane_font.h"
#include "state/shell_state.h"

#include <cstring>

namespace {

// Drawing objects of the list, kept for the window's life.
struct ListDrawing {
    HDC dc = nullptr;
    HFONT font = nullptr;
    HGDIOBJ oldFont = nullptr;
    HDC iconDC = nullptr;
    HBITMAP iconStrip = nullptr;
    HGDIOBJ oldIconBitmap = nullptr;
    RECT client = {};
};

ListDrawing List;

void CreateDrawingObjects(HWND hwnd) {
    List.dc = GetDC(hwnd);
    List.font = CreatePaneFont();
    List.oldFont = SelectObject(List.dc, List.font);
    List.iconDC = CreateCompatibleDC(List.dc);
    List.iconStrip = LoadBitmapA(Shell.Instance, MAKEINTRESOURCEA(kKindIconStrip));
    List.oldIconBitmap = SelectObject(List.iconDC, List.iconStrip);
    SetBkMode(List.dc, TRANSPARENT);
}

void ReleaseDrawingObjects(HWND hwnd) {
    SelectObject(List.iconDC, List.oldIconBitmap);
    DeleteObject(List.iconStrip);
    DeleteDC(List.iconDC);
    SelectObject(List.dc, List.oldFont);
    DeleteObject(List.font);
    ReleaseDC(hwnd, List.dc);
    List = ListDrawing{};
}

void HandleSize(HWND hwnd) {
    GetClientRect(hwnd, &List.client);
    Browse.ListTop = 0;
    Browse.ListSpan = ListSpanFor(List.client.bottom);
    InvalidateRect(hwnd, nullptr, FALSE);
}

void UpdateScrollBar(HWND hwnd) {
    SetScrollPos(hwnd, SB_VERT, Browse.ListTop, TRUE);
    if (Browse.ListSpan + 1 < Table.Count) {
        ShowScrollBar(hwnd, SB_VERT, TRUE);
        SetScrollRange(hwnd, SB_VERT, 0, Table.Count - Browse.ListSpan - 1, FALSE);
    } else {
        ShowScrollBar(hwnd, SB_VERT, FALSE);
    }
}

// The entry under a client y, limited to the last entry; -1 for an empty table.
int RowAt(LPARAM lParam) {
    int index = Browse.ListTop + HIWORD(static_cast<DWORD>(lParam)) / kListRowHeight;
    return index > Table.Count - 1 ? Table.Count - 1 : index;
}

void SelectRowAt(LPARAM lParam) {
    Browse.PreviousIndex = Table.CurrentIndex;
    Table.CurrentIndex = RowAt(lParam);
    if (Table.CurrentIndex == Browse.PreviousIndex)
        return;
    DrawListRow(Browse.PreviousIndex);
    DrawListRow(Table.CurrentIndex);
    NotifyViewOfSelection();
}

void HandleLeftDown(LPARAM lParam) {
    if (Table.Count > 0)
        SelectRowAt(lParam);
}

void HandleDoubleClick(LPARAM lParam) {
    if (Table.Count == 0)
        return;
    Table.CurrentIndex = RowAt(lParam);
    const FileEntry& entry = Table.storage[Table.CurrentIndex];
    if (entry.Kind == KindDirectory || entry.Kind == KindParent) {
        OpenFolderEntry(Table.CurrentIndex);
        return;
    }
    ShellExecuteA(Shell.MainWindow, "open", entry.Name, nullptr, Shell.CurrentDirectory,
                  SW_SHOWNORMAL);
}

void HandleRightDown(LPARAM lParam) {
    if (Table.Count == 0)
        return;
    SelectRowAt(lParam);
    OpenPictureWindow(Table.CurrentIndex);
}

int ScrolledTop(WPARAM wParam) {
    int last = Table.Count - Browse.ListSpan - 1;
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        return Browse.ListTop > 0 ? Browse.ListTop - 1 : -1;
    case SB_LINEDOWN:
        return Browse.ListTop < last ? Browse.ListTop + 1 : -1;
    case SB_PAGEUP:
        return 0;
    case SB_PAGEDOWN:
        return last;
    case SB_THUMBTRACK:
        return HIWORD(wParam);
    default:
        return -1;
    }
}

void HandleScroll(HWND hwnd, WPARAM wParam) {
    int top = ScrolledTop(wParam);
    if (top < 0)
        return;
    Browse.ListTop = top;
    InvalidateRect(hwnd, nullptr, FALSE);
}

} // namespace

void PaintList() {
    PAINTSTRUCT ps;
    BeginPaint(Shell.ListPane, &ps);
    UpdateScrollBar(Shell.ListPane);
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
    FillRect(List.dc, &row, static_cast<HBRUSH>(GetStockObject(brush)));
    SetTextColor(List.dc, current ? RGB(255, 255, 255) : RGB(0, 0, 0));

    ListRowText text;
    FormatListRow(entry.Name, entry.Size, when, &text);
    TextOutA(List.dc, 20, top, text.name, static_cast<int>(std::strlen(text.name)));
    TextOutA(List.dc, 145, top, text.size, static_cast<int>(std::strlen(text.size)));
    TextOutA(List.dc, 195, top, text.date, static_cast<int>(std::strlen(text.date)));
    TextOutA(List.dc, 265, top, text.time, static_cast<int>(std::strlen(text.time)));
    BitBlt(List.dc, 0, top + 1, 16, 12, List.iconDC, entry.Kind * 16, 0, SRCCOPY);
}

void NotifyViewOfSelection() {
    if (Browse.ThumbMode) {
        DrawThumbCaption(Browse.PreviousIndex, false);
        DrawThumbCaption(Table.CurrentIndex, true);
        return;
    }
    Browse.LoadPending = true;
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
}

LRESULT CALLBACK ListWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        CreateDrawingObjects(hwnd);
        return 0;
    case WM_DESTROY:
        ReleaseDrawingObjects(hwnd);
        return 0;
    case WM_SIZE:
        HandleSize(hwnd);
        return 0;
    case WM_PAINT:
        PaintList();
        return 0;
    case WM_KEYDOWN:
        HandleKey(static_cast<int>(wParam));
        return 0;
    case WM_VSCROLL:
        HandleScroll(hwnd, wParam);
        return 0;
    case WM_LBUTTONDOWN:
        HandleLeftDown(lParam);
        return 0;
    case WM_LBUTTONDBLCLK:
        HandleDoubleClick(lParam);
        return 0;
    case WM_RBUTTONDOWN:
        HandleRightDown(lParam);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

#include "shell/main_window.h"

#include "browser/key_commands.h"
#include "browser/title.h"
#include "catalog/directory_scan.h"
#include "catalog/directory_watcher.h"
#include "catalog/file_entry.h"
#include "decode/conversion/temp_jpeg_file.h"
#include "decode/jpeg/background_decode.h"
#include "shell/control_notifications.h"
#include "shell/menu_commands.h"
#include "slideshow/slideshow.h"
#include "state/options.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "thumbs/thumb_lookup.h"

#include <cstdlib>

namespace {

// The panes lie below the top strip, kPaneMargin from the other edges and kPaneGap apart;
// the list has a fixed width and the view takes the rest.
constexpr int kTopStripHeight = 20;
constexpr int kPaneMargin = 2;
constexpr int kPaneGap = 4;
constexpr int kListWidth = 346;
constexpr POINT kMinimumSize = {640, 480};

// The two blocks live as long as the window; without them the program cannot run.
bool AllocateBlocks() {
    Table.storage = static_cast<FileEntry*>(std::calloc(kEntryCapacity, sizeof(FileEntry)));
    ThumbNames =
        static_cast<char(*)[kThumbNameBytes]>(std::calloc(kMaxThumbRecords, sizeof(*ThumbNames)));
    return Table.storage && ThumbNames;
}

void FreeBlocks() {
    std::free(ThumbNames);
    ThumbNames = nullptr;
    std::free(Table.storage);
    Table.storage = nullptr;
    Table.Count = 0;
}

void PaintTopStrip(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    RECT strip = {0, 0, client.right, kTopStripHeight};
    FillRect(dc, &strip, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    RECT line = {0, 0, client.right, 1};
    FillRect(dc, &line, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EndPaint(hwnd, &ps);
}

// The watcher is joined, and the show and the picture windows, which read the table and
// hold copies in it, are closed before the table is freed.
void HandleDestroy() {
    StopDecode();
    StopWatcher();
    EndSlideshow();
    DestroyEntryWindows();
    RemoveTempJpeg();
    SaveSettings();
    SaveOptions();
    FreeBlocks();
    PostQuitMessage(0);
}

void HandleCommand(WPARAM wParam, LPARAM lParam) {
    if (lParam != 0)
        HandleControlNotification(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
    else
        RunMenuCommand(LOWORD(wParam));
}

} // namespace

void LayOutPanes() {
    RECT client;
    GetClientRect(Shell.MainWindow, &client);
    const int height = client.bottom - kTopStripHeight - kPaneMargin;
    const int listLeft = client.right - kPaneMargin - kListWidth;
    MoveWindow(Shell.ViewPane, kPaneMargin, kTopStripHeight, listLeft - kPaneGap - kPaneMargin,
               height, TRUE);
    MoveWindow(Shell.ListPane, listLeft, kTopStripHeight, kListWidth, height, TRUE);
}

LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return AllocateBlocks() ? 0 : -1;
    case WM_SIZE:
        LayOutPanes();
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_PAINT:
        PaintTopStrip(hwnd);
        UpdateTitle();
        return 0;
    case WM_GETMINMAXINFO:
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = kMinimumSize;
        return 0;
    case WM_KEYDOWN:
        HandleKey(static_cast<int>(wParam));
        return 0;
    case WM_COMMAND:
        HandleCommand(wParam, lParam);
        return 0;
    case WM_DESTROY:
        HandleDestroy();
        return 0;
    case kDirectoryChanged:
        RescanAfterChange();
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

// A small program on the window layer for a real X server: a main window with a menu-less
// top strip, a bordered pane with a vertical scroll bar that scrolls its rows, and a push
// button that recolours the pane. Quits after the milliseconds given as its argument
// (default: when closed).
#include "platform/win32.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kRows = 40;
constexpr int kRowHeight = 18;
constexpr int kPageRows = 15; // rows the pane shows
constexpr UINT_PTR kQuitTimer = 1;

HWND mainWindow;
HWND pane;
HWND button;
// Row drawn at the pane's top. Scroll changes it, and the next paint carries it to the scroll bar.
int topRow = 0;
bool light = false;

void PaintPane(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    auto stripe = static_cast<HBRUSH>(GetStockObject(light ? LTGRAY_BRUSH : GRAY_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    // A row cut off by the bottom edge is still drawn; the loop ends early when the rows run out,
    // leaving white below them.
    for (int i = 0; topRow + i < kRows && i * kRowHeight < client.bottom; ++i) {
        RECT row{0, i * kRowHeight, client.right, (i + 1) * kRowHeight};
        // Stripes follow the row's own number, so they move with the text: with topRow 3, the
        // first stripe is at i = 1.
        if ((topRow + i) % 2 == 0)
            FillRect(dc, &row, stripe);
        char text[32];
        int n = std::snprintf(text, sizeof text, "Row %d", topRow + i);
        TextOutA(dc, 6, row.top + 2, text, n);
    }
    EndPaint(hwnd, &ps);
    // The bar takes its position from topRow on each paint, so Scroll need only invalidate the
    // pane to move both.
    SetScrollPos(hwnd, SB_VERT, topRow, TRUE);
}

// Serves the pane's WM_VSCROLL and the main window's arrow keys alike. A line step down stops at
// row 25, the 40 rows less the 15 shown, so that it leaves the pane full.
void Scroll(WPARAM request) {
    int last = kRows - kPageRows;
    switch (LOWORD(request)) {
    case SB_LINEUP:
        topRow = topRow > 0 ? topRow - 1 : 0;
        break;
    case SB_LINEDOWN:
        topRow = topRow < last ? topRow + 1 : last;
        break;
    case SB_PAGEUP:
        topRow = 0;
        break;
    case SB_PAGEDOWN:
        topRow = last;
        break;
    case SB_THUMBTRACK:
        topRow = HIWORD(request);
        break;
    default:
        // Other requests, such as SB_ENDSCROLL, leave topRow alone and cause no repaint.
        return;
    }
    // No erasing is asked for, as PaintPane fills the whole client area itself.
    InvalidateRect(pane, nullptr, FALSE);
}

LRESULT CALLBACK PaneProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT:
        PaintPane(hwnd);
        return 0;
    case WM_VSCROLL:
        Scroll(wParam);
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

void PaintMain(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    RECT strip{0, 0, client.right, 20};
    FillRect(dc, &strip, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    // The last argument is the text's length and must change with it.
    TextOutA(dc, 6, 3, "Window layer demonstration", 26);
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT:
        PaintMain(hwnd);
        return 0;
    case WM_COMMAND:
        if (reinterpret_cast<HWND>(lParam) == button) {
            light = !light;
            InvalidateRect(pane, nullptr, FALSE);
            // A clicked button takes the keyboard focus; unless it is handed back, the arrow keys
            // no longer reach WM_KEYDOWN here.
            SetFocus(hwnd);
        }
        return 0;
    case WM_KEYDOWN:
        // Keys other than the two arrows become SB_ENDSCROLL, which Scroll ignores.
        Scroll(wParam == VK_DOWN ? SB_LINEDOWN : wParam == VK_UP ? SB_LINEUP : SB_ENDSCROLL);
        return 0;
    case WM_TIMER:
        // Destroying the window brings WM_DESTROY, so the timer ends the program through the same
        // PostQuitMessage as closing does.
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

void Register(const char* name, WNDPROC proc, int background) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // Win32 accepts a system colour index plus one in place of a brush handle; the one keeps index
    // 0 distinct from no brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(background + 1));
    wc.lpszClassName = name;
    RegisterClassA(&wc);
}

} // namespace

int main(int argc, char** argv) {
    Register("DemoMain", MainProc, COLOR_BTNFACE);
    Register("DemoPane", PaneProc, COLOR_WINDOW);
    mainWindow = CreateWindowExA(0, "DemoMain", "Ruvimo window demo", WS_OVERLAPPEDWINDOW, 40, 40,
                                 506, 345, nullptr, nullptr, nullptr, nullptr);
    pane = CreateWindowExA(0, "DemoPane", nullptr, WS_CHILD | WS_BORDER | WS_VSCROLL | WS_VISIBLE,
                           10, 30, 320, 280, mainWindow, nullptr, nullptr, nullptr);
    SetScrollRange(pane, SB_VERT, 0, kRows - 1, FALSE);
    button = CreateWindowExA(0, "BUTTON", "Recolour", WS_CHILD | WS_VISIBLE, 350, 30, 120, 24,
                             mainWindow, nullptr, nullptr, nullptr);
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 TRUE);
    ShowWindow(mainWindow, SW_SHOW);
    UpdateWindow(mainWindow);
    if (argc > 1)
        SetTimer(mainWindow, kQuitTimer, static_cast<UINT>(std::atoi(argv[1])), nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // WM_QUIT ended the loop, and its wParam is the code given to PostQuitMessage.
    return static_cast<int>(msg.wParam);
}

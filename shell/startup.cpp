/*
 * Takes the program from its first call to a running message loop: window classes, windows,
 * settings, directory, first scan. The directory travels in Shell.CurrentDirectory, which a start
 * path may replace; EnterLastDirectory then makes it the process's current directory and stores
 * back the one really entered, before the watcher and the scan begin. A RestartRequest thrown
 * while a message is handled unwinds to RunMessageLoop, which rescans and goes on with the same
 * windows.
 */
#include "shell/startup.h"

#include "browser/list_window.h"
#include "browser/picture_window.h"
#include "browser/view_window.h"
#include "catalog/directory_watcher.h"
#include "catalog/file_entry.h"
#include "catalog/rescan.h"
#include "catalog/table_overflow.h"
#include "resources/resource_ids.h"
#include "shell/main_window.h"
#include "shell/top_bar.h"
#include "slideshow/slideshow.h"
#include "state/browsing_state.h"
#include "state/options.h"
#include "state/restart_request.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "thumbs/grid_layout.h"

#include <cstdio>
#include <cstring>

namespace {

struct ClassInfo {
    const char* name;
    UINT style;
    int background; // system colour index
    int menu;       // resource number, 0 for none
    WNDPROC procedure;
};

// CreateWindows and the slideshow name these classes by the same literal strings, so a name has to
// change in both places.
const ClassInfo kClasses[] = {
    {"MainClass", CS_BYTEALIGNCLIENT, COLOR_WINDOW, kMainMenu, MainWindowProc},
    {"ViewClass", CS_BYTEALIGNCLIENT | CS_OWNDC | CS_DBLCLKS, COLOR_WINDOW, 0, ViewWindowProc},
    {"ListClass", CS_BYTEALIGNCLIENT | CS_DBLCLKS, COLOR_WINDOW, 0, ListWindowProc},
    {"PicClass", CS_BYTEALIGNCLIENT, COLOR_WINDOW, 0, PictureWindowProc},
    {"SlideClass", CS_BYTEALIGNCLIENT, COLOR_WINDOWFRAME, 0, SlideWindowProc},
};

void RegisterClasses(HINSTANCE instance) {
    for (const ClassInfo& info : kClasses) {
        WNDCLASSA wc = {};
        wc.style = info.style;
        wc.lpfnWndProc = info.procedure;
        wc.hInstance = instance;
        wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(kProgramIcon));
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        // Windows accepts a system colour index plus one in place of a brush; COLOR_WINDOW, 5, is
        // passed as 6. The added one keeps index 0 apart from a null brush.
        wc.hbrBackground =
            reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(info.background + 1));
        wc.lpszMenuName = info.menu ? MAKEINTRESOURCEA(info.menu) : nullptr;
        wc.lpszClassName = info.name;
        RegisterClassA(&wc);
    }
}

// False also covers a failed allocation of the table: MainWindowProc answers WM_CREATE with -1
// then, and CreateWindowExA returns null.
bool CreateWindows(HINSTANCE instance, int showCommand) {
    Shell.MainWindow = CreateWindowExA(
        0, "MainClass", "Ruvimo", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!Shell.MainWindow)
        return false;
    // The panes start with no size and get theirs from LayOutPanes. They exist before the main
    // window is shown, because showing it sends WM_SIZE, whose handler moves both.
    const DWORD paneStyle = WS_CHILD | WS_BORDER | WS_VSCROLL;
    Shell.ListPane = CreateWindowExA(0, "ListClass", nullptr, paneStyle, 0, 0, 0, 0,
                                     Shell.MainWindow, nullptr, instance, nullptr);
    Shell.ViewPane = CreateWindowExA(0, "ViewClass", nullptr, paneStyle, 0, 0, 0, 0,
                                     Shell.MainWindow, nullptr, instance, nullptr);
    ShowWindow(Shell.ListPane, showCommand);
    ShowWindow(Shell.ViewPane, showCommand);
    ShowWindow(Shell.MainWindow, showCommand);
    return true;
}

// Measures the panes' client areas, so it has to come after LayOutPanes. A list 500 pixels high
// holds 500 / 14 = 35 whole rows, which gives a ListSpan of 34.
void ComputePaneGeometry() {
    RECT list, view;
    GetClientRect(Shell.ListPane, &list);
    GetClientRect(Shell.ViewPane, &view);
    Browse.ListSpan = ListSpanFor(list.bottom);
    GridCapacity = GridCapacityFor(view.right, view.bottom);
}

void RememberDirectories() {
    // Read before EnterLastDirectory changes the process's current directory; afterwards the
    // start-up one could no longer be asked for.
    GetCurrentDirectoryA(sizeof Shell.StartupDirectory, Shell.StartupDirectory);
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    int length =
        std::snprintf(Shell.TempJpegPath, sizeof Shell.TempJpegPath, "%s\\targa.jpg", temp);
    // snprintf returns the length the full text needs without its terminator, so a result equal to
    // the buffer's size already means a cut name.
    if (length < 0 || length >= static_cast<int>(sizeof Shell.TempJpegPath))
        Shell.TempJpegPath[0] = '\0'; // a cut name would point at another file
}

// A LastDir that no longer exists gives way to its nearest existing parent, then to the
// home drive, so that the list shows and watches a real directory.
void EnterLastDirectory() {
    char path[MAX_PATH];
    std::snprintf(path, sizeof path, "%s", Shell.CurrentDirectory);
    // Each turn shortens the path, so the loop ends: "d:\photos\old" is followed by "d:\photos"
    // and then "d:\". When the root fails as well, or no backslash is left, "c:\" is entered
    // instead.
    while (!SetCurrentDirectoryA(path)) {
        char* cut = std::strrchr(path, '\\');
        if (!cut || cut[1] == '\0') {
            SetCurrentDirectoryA("c:\\");
            break;
        }
        if (cut > path && cut[-1] == ':')
            cut[1] = '\0'; // keep the drive's root
        else
            *cut = '\0';
    }
    GetCurrentDirectoryA(sizeof Shell.CurrentDirectory, Shell.CurrentDirectory);
}

// A folder given at start is browsed from the top; a file given, in its folder, is the
// current entry.
// A drive's root lists no entry of its own: it is a folder too.
bool IsFolder(const char* path) {
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(path, &found);
    // A path that does not exist lands here too. TakeStartPath then stores it whole, and
    // EnterLastDirectory climbs from it to a parent that exists.
    if (search == INVALID_HANDLE_VALUE)
        return true;
    FindClose(search);
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void TakeStartPath(const char* path) {
    const char* cut = std::strrchr(path, '\\');
    if (!cut || IsFolder(path)) {
        std::snprintf(Shell.CurrentDirectory, sizeof Shell.CurrentDirectory, "%s", path);
        return;
    }
    // A root keeps its backslash, since "c:" alone means the current directory of that drive:
    // "c:\a.jpg" gives "c:\", while "d:\pics\a.jpg" gives "d:\pics". The name after the cut goes
    // to ReselectName for the scan that comes later.
    const bool root = cut > path && cut[-1] == ':';
    std::snprintf(Shell.CurrentDirectory, sizeof Shell.CurrentDirectory, "%.*s",
                  static_cast<int>(cut - path) + (root ? 1 : 0), path);
    std::snprintf(Table.ReselectName, sizeof Table.ReselectName, "%s", cut + 1);
}

// The list scrolls so that the current entry, a file given at start, is its last row shown.
void ShowCurrentRow() {
    // With ListTop 0 and ListSpan 34, entry 50 moves the top to 16, and rows 16 to 50 are shown.
    // An entry up to 34 leaves the list where it is.
    if (Table.CurrentIndex > Browse.ListTop + Browse.ListSpan)
        Browse.ListTop = Table.CurrentIndex - Browse.ListSpan;
}

} // namespace

bool StartProgram(HINSTANCE instance, int showCommand, const char* startPath) {
    Shell.Instance = instance;
    RegisterResources();
    RegisterClasses(instance);
    Shell.RandomSeed = GetTickCount();
    if (!CreateWindows(instance, showCommand))
        return false;
    LayOutPanes();
    ComputePaneGeometry();
    LoadSettings();
    LoadOptions();
    // This follows LoadSettings so that a path given at start has the last word on
    // CurrentDirectory.
    if (*startPath)
        TakeStartPath(startPath);
    RememberDirectories();
    BuildDriveBar();
    EnterLastDirectory();
    StartWatcher(Shell.MainWindow);
    // Paints the main window at once, before the scan keeps the thread from its messages.
    UpdateWindow(Shell.MainWindow);
    RestartPoint();
    // Needs both the ListSpan measured above and the CurrentIndex that the scan has just settled.
    ShowCurrentRow();
    ReportTableOverflow(); // the start-up directory is entered; a restart's rescan stays quiet
    return true;
}

void RestartPoint() {
    Rescan();
}

int RunMessageLoop() {
    // The quit message leaves through the return. A RestartRequest abandons the message being
    // handled, and after the rescan the next turn enters a new inner loop.
    for (;;) {
        try {
            MSG msg;
            while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            return static_cast<int>(msg.wParam);
        } catch (const RestartRequest&) {
            RestartPoint();
        }
    }
}

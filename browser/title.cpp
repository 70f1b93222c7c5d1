#include "browser/title.h"

#include "browser/thumb_cells.h"
#include "catalog/ascii_case.h"
#include "catalog/current_entry.h"
#include "catalog/file_kind.h"
#include "decode/background_decode.h"
#include "decode/display_surface.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "state/thumb_button.h"
#include "state/view_drawing.h"

#include <cstdio>
#include <cstring>

namespace {

// "  Size: W X H" for a picture entry while the surface holds a picture.
void AppendPictureSize(const char* name, char* title, std::size_t size) {
    const BITMAPINFOHEADER& header = Surface.header;
    if (SniffKind(name) <= KindIcons || header.biWidth == 0 || header.biHeight == 0)
        return;
    const std::size_t used = std::strlen(title);
    std::snprintf(title + used, size - used, "  Size: %lu X %lu",
                  static_cast<unsigned long>(static_cast<DWORD>(header.biWidth)),
                  static_cast<unsigned long>(static_cast<DWORD>(header.biHeight)));
}

// The caption: the name's first 8 characters, followed by ".." when it has 8 or more.
void CaptionText(const char* name, char (&text)[11]) {
    std::memset(text, 0, sizeof text);
    std::memcpy(text, name, strnlen(name, 8));
    text[8] = '.';
    text[9] = '.';
    text[10] = '\0';
}

} // namespace

void UpdateTitle() {
    char directory[MAX_PATH];
    GetCurrentDirectoryA(sizeof directory, directory);
    const FileEntry* entry = CurrentEntry();
    const char* name = entry ? entry->Name : "";
    std::size_t length = std::strlen(directory);
    bool root = length > 0 && directory[length - 1] == '\\';
    // Room for a full directory, a full name and the size; longer text is cut.
    char title[2 * MAX_PATH + 64];
    std::snprintf(title, sizeof title, root ? "%s%s" : "%s\\%s", directory, name);
    LowerAscii(title);
    if (entry)
        AppendPictureSize(name, title, sizeof title);
    SetWindowTextA(Shell.MainWindow, title);
}

void ToggleThumbnails() {
    if (Browse.ThumbMode) {
        Browse.LoadPending = true;
        Browse.ThumbMode = false;
        SetWindowTextA(ThumbButton, "Thumbnails off");
    } else {
        StopDecode();
        Browse.ThumbMode = true;
        SetWindowTextA(ThumbButton, "Thumbnails on");
    }
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
}

void DrawThumbCaption(int index, bool selected) {
    const int columns = GridColumns();
    if (columns == 0 || index < 0 || index >= Table.Count)
        return;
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

#include "browser/title.h"

#include "catalog/ascii_case.h"
#include "catalog/current_entry.h"
#include "catalog/file_kind.h"
#include "decode/surface/display_surface.h"
#include "state/shell_state.h"

#include <cstdio>
#include <cstring>

namespace {

// "  Size: W X H" for a picture entry while the surface holds a picture.
void AppendPictureSize(const char* name, char* title, std::size_t size) {
    const BITMAPINFOHEADER& header = Surface.header;
    if (!IsPictureKind(SniffKind(name)) || header.biWidth == 0 || header.biHeight == 0)
        return;
    // The picture's own size, however reduced it was decoded or is shown.
    const std::size_t used = std::strlen(title);
    std::snprintf(title + used, size - used, "  Size: %lu X %lu",
                  static_cast<unsigned long>(static_cast<DWORD>(NaturalWidth())),
                  static_cast<unsigned long>(static_cast<DWORD>(NaturalHeight())));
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

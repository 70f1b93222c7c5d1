#include "decode/conversion/temp_jpeg_file.h"

#include "platform/win32.h"
#include "platform/win_files.h"
#include "state/shell_state.h"

#include <cstring>

namespace {

bool made;

// GetTempPathA checks again that the directory is ours and private, as it may have been
// removed and made by someone else since start-up.
bool InPrivateDirectory() {
    char directory[MAX_PATH];
    const DWORD length = GetTempPathA(sizeof directory, directory);
    return length > 0 && length < sizeof directory &&
           std::strncmp(Shell.TempJpegPath, directory, length) == 0;
}

} // namespace

std::FILE* CreateTempJpeg() {
    if (!InPrivateDirectory())
        return nullptr;
    DeleteFileA(Shell.TempJpegPath);
    // Created new ("x"): a name that came back in between is refused, not opened.
    std::FILE* file = platform::OpenStream(Shell.TempJpegPath, "wbx");
    made = made || file;
    return file;
}

void RemoveTempJpeg() {
    if (made && InPrivateDirectory())
        DeleteFileA(Shell.TempJpegPath);
    made = false;
}

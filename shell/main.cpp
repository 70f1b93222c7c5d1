#include "platform/help_folders.h"
#include "platform/win32.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);

// The program takes no arguments. Its help files are installed in a folder found from its
// own (RUVIMO_HELP_DIR_FROM_BIN, from the build's install rules).
int main() {
    platform::SetInstalledHelpFolder(RUVIMO_HELP_DIR_FROM_BIN);
    char empty[] = "";
    return WinMain(GetModuleHandleA(nullptr), nullptr, empty, SW_SHOWDEFAULT);
}

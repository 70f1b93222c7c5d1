/*
 * Changes the process's current directory, reads its full path back into Shell, then scans.
 */
#include "browser/enter_directory.h"

#include "catalog/directory_scan.h"
#include "shell/shell_state.h"

void EnterDirectory(const char* name) {
    SetCurrentDirectoryA(name);
    GetCurrentDirectoryA(sizeof Shell.CurrentDirectory, Shell.CurrentDirectory);
    ScanDirectory();
}

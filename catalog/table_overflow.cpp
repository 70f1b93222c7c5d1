/*
 * Compares the working directory with the last one reported, the only one remembered, before
 * showing a message box.
 */
#include "catalog/table_overflow.h"

#include "catalog/file_entry.h"
#include "state/shell_state.h"
#include "state/slide_window.h"

#include <cstdio>
#include <cstring>

void ReportTableOverflow() {
    static char reportedFor[MAX_PATH];
    char directory[MAX_PATH];
    GetCurrentDirectoryA(sizeof directory, directory);
    if (SlideWindow || std::strcmp(directory, reportedFor) == 0)
        return;
    // Recorded before the box opens, because the box's message loop can run another scan of this
    // directory.
    std::snprintf(reportedFor, sizeof reportedFor, "%s", directory);
    char text[MAX_PATH + 96];
    std::snprintf(text, sizeof text, "%s holds more than %d entries. Only the first %d are listed.",
                  directory, kEntryCapacity, kEntryCapacity);
    MessageBoxA(Shell.MainWindow, text, "Ruvimo", MB_OK | MB_ICONINFORMATION);
}

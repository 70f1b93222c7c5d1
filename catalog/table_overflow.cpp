/*
 * Names the directory and kEntryCapacity in a message box, once the last scan set Truncated.
 */
#include "catalog/table_overflow.h"

#include "catalog/file_entry.h"
#include "state/shell_state.h"

#include <cstdio>

void ReportTableOverflow() {
    if (!Table.Truncated)
        return;
    // The extra 96 bytes take the fixed words and both numbers.
    char text[MAX_PATH + 96];
    std::snprintf(text, sizeof text, "%s holds more than %d entries. Only the first %d are listed.",
                  Shell.CurrentDirectory, kEntryCapacity, kEntryCapacity);
    MessageBoxA(Shell.MainWindow, text, "Ruvimo", MB_OK | MB_ICONINFORMATION);
}

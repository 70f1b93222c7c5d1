// The texts of one file list row.
#pragma once

#include "platform/win32.h"

#include <cstddef>

struct ListRowText {
    char name[23];
    char size[16];
    char date[24]; // room for any calendar field values
    char time[24];
};

// name: cut after 20 characters with ".." appended when it has 20 or more; size in bytes;
// date "MM/DD/YYYY"; time on a 12-hour clock, "hh:mm:ss AM" or "hh:mm:ss PM".
void FormatListRow(const char* name, DWORD size, const SYSTEMTIME& local, ListRowText* out);

// The texts of one file list row.
#pragma once

#include "platform/win32.h"

#include <cstddef>

// A longer name is cut after this many characters.
inline constexpr std::size_t kShownNameLength = 20;

struct ListRowText {
    char name[kShownNameLength + 3]; // the cut name, "..", the terminator
    char size[16];
    char date[24]; // room for any calendar field values
    char time[24];
};

// name: cut after kShownNameLength characters with ".." appended when it has that many or more;
// size in bytes; date "MM/DD/YYYY"; time on a 12-hour clock, "hh:mm:ss AM" or "hh:mm:ss PM".
void FormatListRow(const char* name, DWORD size, const SYSTEMTIME& local, ListRowText* out);

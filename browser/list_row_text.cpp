/*
 * Turns an entry's name, size and local time into the four strings of a list row, each written
 * into its own fixed buffer of ListRowText.
 */
#include "browser/list_row_text.h"

#include <cstdio>
#include <cstring>

namespace {

// strncpy pads a short name with zeros, so "abc" ends at its own terminator and the dots stay
// unseen; 20 or more characters leave no terminator, and the dots follow directly.
void CutName(const char* name, char* out) {
    std::strncpy(out, name, kShownNameLength);
    out[kShownNameLength] = '.';
    out[kShownNameLength + 1] = '.';
    out[kShownNameLength + 2] = '\0';
}

// Midnight is 12 AM and noon 12 PM, so that no two hours of a day read the same.
void FormatClock(const SYSTEMTIME& t, char* out, std::size_t size) {
    unsigned long hour = t.wHour % 12 == 0 ? 12 : t.wHour % 12;
    const char* half = t.wHour < 12 ? "AM" : "PM";
    std::snprintf(out, size, "%02lu:%02lu:%02lu %s", hour, static_cast<unsigned long>(t.wMinute),
                  static_cast<unsigned long>(t.wSecond), half);
}

} // namespace

void FormatListRow(const char* name, DWORD size, const SYSTEMTIME& local, ListRowText* out) {
    CutName(name, out->name);
    std::snprintf(out->size, sizeof out->size, "%lu", static_cast<unsigned long>(size));
    std::snprintf(out->date, sizeof out->date, "%02lu/%02lu/%04lu",
                  static_cast<unsigned long>(local.wMonth), static_cast<unsigned long>(local.wDay),
                  static_cast<unsigned long>(local.wYear));
    FormatClock(local, out->time, sizeof out->time);
}

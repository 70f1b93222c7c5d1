/*
 * Checks the text that FormatListRow writes for one row of the list. Each test passes a name, a
 * byte count and a time built by At, and compares the fields of the ListRowText it gets back. No
 * window or program is started.
 */
#include "browser/list_row_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The weekday and the milliseconds stay zero.
SYSTEMTIME At(int year, int month, int day, int hour, int minute, int second) {
    SYSTEMTIME t = {};
    t.wYear = static_cast<WORD>(year);
    t.wMonth = static_cast<WORD>(month);
    t.wDay = static_cast<WORD>(day);
    t.wHour = static_cast<WORD>(hour);
    t.wMinute = static_cast<WORD>(minute);
    t.wSecond = static_cast<WORD>(second);
    return t;
}

TEST(ListRowText, NamesOfTwentyOrMoreCharactersAreCutWithTwoDots) {
    // The limit is on the name's own length: at 20 characters all 20 are kept and the dots still
    // follow, so the row text is 22 long.
    struct Case {
        std::string name, shown;
    } cases[] = {
        {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst.."}, // 25
        {"abcdefghijklmnopqrs", "abcdefghijklmnopqrs"},          // 19
        {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst.."},      // 20
        {"", ""},
    };
    for (const Case& c : cases) {
        ListRowText text;
        FormatListRow(c.name.c_str(), 0, At(1997, 3, 5, 0, 0, 0), &text);
        EXPECT_EQ(text.name, c.shown) << c.name;
    }
}

TEST(ListRowText, TwelveHourClockAndMonthFirstDate) {
    struct Case {
        int hour, minute, second;
        const char* shown;
    } cases[] = {
        {0, 30, 0, "12:30:00 AM"},  {1, 0, 0, "01:00:00 AM"},  {11, 59, 59, "11:59:59 AM"},
        {12, 30, 0, "12:30:00 PM"}, {13, 5, 9, "01:05:09 PM"}, {23, 0, 1, "11:00:01 PM"},
    };
    // Hours 0 and 12 both show as 12 and differ only in AM and PM; 13 becomes 01.
    for (const Case& c : cases) {
        ListRowText text;
        FormatListRow("x", 0, At(1997, 3, 5, c.hour, c.minute, c.second), &text);
        EXPECT_STREQ(text.time, c.shown) << c.hour;
        EXPECT_STREQ(text.date, "03/05/1997");
    }
}

TEST(ListRowText, SizeIsTheUnsignedByteCount) {
    ListRowText text;
    // The largest 32-bit value, which would print as -1 if it were taken as signed.
    FormatListRow("x", 4294967295u, At(2026, 12, 31, 0, 0, 0), &text);
    EXPECT_STREQ(text.size, "4294967295");
    EXPECT_STREQ(text.date, "12/31/2026");
}

} // namespace

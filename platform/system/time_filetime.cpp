// File times (100 ns since 1601-01-01 UTC): local time, calendar fields, comparison.
#include "platform/win_system.h"

#include <ctime>

namespace {

constexpr std::uint64_t kTicksPerSecond = 10000000;
constexpr std::int64_t kSecondsPerDay = 86400;
// Exactly 134774 days, so dividing by kSecondsPerDay leaves no remainder when day counts are
// converted.
constexpr std::int64_t kSeconds1601To1970 = 11644473600;
// File times at or beyond 2^63 are refused, as on the platform.
constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;

std::uint64_t Ticks(const FILETIME& time) {
    // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined.
    // High 1 and low 5 give 4294967301.
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// The ticks of a file time the conversions accept: false for none and for times at or beyond
// the limit.
bool AcceptedTicks(const FILETIME* time, std::uint64_t* ticks) {
    if (!time)
        return false;
    *ticks = Ticks(*time);
    return *ticks < kLimit;
}

FILETIME FromTicks(std::uint64_t ticks) {
    return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

struct CivilDate {
    std::int64_t year;
    unsigned month; // 1..12
    unsigned day;   // 1..31
};

// Proleptic Gregorian date of a day count from 1970-01-01 (H. Hinnant's civil_from_days).
CivilDate DateFromDays(std::int64_t days) {
    // Moves day 0 to 0000-03-01. With years starting in March the leap day comes last, and eras of
    // 400 years have a constant 146097 days. Day 0 of 1970 becomes 719468, which is era 4, day
    // 135080 of the era.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Removes the leap days before dividing by 365: for day 135080 this is (135080 - 92 + 3 - 0) /
    // 365 = 369.
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Day 306 of the March-based year gives shifted month 10 and day 1, which is 1 January.
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153; // March = 0
    const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    // January and February belong to the next calendar year: 369 + 1600 + 1 = 1970.
    const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2);
    return {year, month, day};
}

} // namespace

BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local) {
    std::uint64_t ticks = 0;
    if (!local || !AcceptedTicks(utc, &ticks))
        return FALSE;
    const auto seconds = static_cast<std::time_t>(
        static_cast<std::int64_t>(ticks / kTicksPerSecond) - kSeconds1601To1970);
    std::tm fields{};
    if (!localtime_r(&seconds, &fields))
        return FALSE;
    // The offset is the one in force at the converted moment, so summer time follows the file's
    // date, not today's. It is added to the full tick count, which keeps the fraction of a second;
    // an offset of 3600 adds 36000000000 ticks.
    const std::int64_t shifted =
        static_cast<std::int64_t>(ticks) +
        static_cast<std::int64_t>(fields.tm_gmtoff) * static_cast<std::int64_t>(kTicksPerSecond);
    // A western offset can push a time early in 1601 below zero. The output is left untouched on
    // failure.
    if (shifted < 0 || static_cast<std::uint64_t>(shifted) >= kLimit)
        return FALSE;
    *local = FromTicks(static_cast<std::uint64_t>(shifted));
    return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* time, SYSTEMTIME* fields) {
    std::uint64_t ticks = 0;
    if (!fields || !AcceptedTicks(time, &ticks))
        return FALSE;
    const auto seconds = static_cast<std::int64_t>(ticks / kTicksPerSecond);
    const std::int64_t days = seconds / kSecondsPerDay;
    const std::int64_t secondOfDay = seconds % kSecondsPerDay;
    // Rebases the count from 1601 to 1970, so dates before 1970 reach DateFromDays as negative
    // days.
    const CivilDate date = DateFromDays(days - kSeconds1601To1970 / kSecondsPerDay);
    fields->wYear = static_cast<WORD>(date.year);
    fields->wMonth = static_cast<WORD>(date.month);
    // For 1970-01-01, (134774 + 1) % 7 is 4, a Thursday with Sunday as 0.
    fields->wDayOfWeek = static_cast<WORD>((days + 1) % 7); // 1601-01-01 was a Monday
    fields->wDay = static_cast<WORD>(date.day);
    fields->wHour = static_cast<WORD>(secondOfDay / 3600);
    fields->wMinute = static_cast<WORD>(secondOfDay / 60 % 60);
    fields->wSecond = static_cast<WORD>(secondOfDay % 60);
    // A millisecond is 10000 ticks; anything finer is dropped.
    fields->wMilliseconds = static_cast<WORD>(ticks % kTicksPerSecond / 10000);
    return TRUE;
}

// Both pointers must be non-null. The full unsigned 64-bit values are compared, so times at or
// beyond kLimit are ordered too.
LONG CompareFileTime(const FILETIME* first, const FILETIME* second) {
    const std::uint64_t a = Ticks(*first);
    const std::uint64_t b = Ticks(*second);
    return a < b ? -1 : (a > b ? 1 : 0);
}

/*
 * Checks FILETIME values, which count 100 ns ticks from 1601, as they become calendar fields and
 * local time or are compared, and then the millisecond tick counter. FromTicks and Ticks move
 * between one 64-bit count and the two 32-bit halves. Fixed instants pin the edges, random ones
 * are compared with gmtime_r, and local times with what the host's date command prints for a real
 * file.
 */
#include "platform/win_system.h"
#include "tests/driver/sandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

FILETIME FromTicks(std::uint64_t ticks) {
    return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

std::uint64_t Ticks(const FILETIME& time) {
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

std::string Format(const SYSTEMTIME& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay,
                  t.wHour, t.wMinute, t.wSecond);
    return text;
}

TEST(SystemTime, CalendarFieldsOfKnownInstants) {
    struct Case {
        std::uint64_t ticks;
        SYSTEMTIME expected; // year, month, day of week, day, hour, minute, second, ms
    };
    // The last seven digits of a count are the part below a second: 133536836967890000 ends in
    // 7890000 ticks, which is 789 ms. Days of the week count from Sunday as 0.
    const Case cases[] = {
        {0, {1601, 1, 1, 1, 0, 0, 0, 0}},
        {94405824000000000, {1900, 3, 4, 1, 0, 0, 0, 0}},  // 1900 is no leap year
        {116444736000000000, {1970, 1, 4, 1, 0, 0, 0, 0}}, // the Unix epoch
        {125963423999990000, {2000, 2, 2, 29, 23, 59, 59, 999}},
        {133536836967890000, {2024, 2, 4, 29, 12, 34, 56, 789}},
        {0x7FFFFFFFFFFFFFFF, {30828, 9, 4, 14, 2, 48, 5, 477}}, // the last valid file time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        const FILETIME time = FromTicks(c.ticks);
        SYSTEMTIME got{};
        ASSERT_TRUE(FileTimeToSystemTime(&time, &got));
        EXPECT_EQ(got.wYear, c.expected.wYear);
        EXPECT_EQ(got.wMonth, c.expected.wMonth);
        EXPECT_EQ(got.wDayOfWeek, c.expected.wDayOfWeek);
        EXPECT_EQ(got.wDay, c.expected.wDay);
        EXPECT_EQ(got.wHour, c.expected.wHour);
        EXPECT_EQ(got.wMinute, c.expected.wMinute);
        EXPECT_EQ(got.wSecond, c.expected.wSecond);
        EXPECT_EQ(got.wMilliseconds, c.expected.wMilliseconds);
    }
}

TEST(SystemTime, CalendarFieldsAgreeWithTheCLibraryOverFourCenturies) {
    constexpr std::int64_t kFirst = -11644473600; // 1601-01-01 in Unix seconds
    constexpr std::int64_t kLast = 253402300799;  // 9999-12-31 23:59:59
    // A fixed seed repeats the same instants on each run, so a failure can be reproduced.
    std::mt19937_64 random(1601);
    std::uniform_int_distribution<std::int64_t> instant(kFirst, kLast);
    for (int i = 0; i < 20000; ++i) {
        const std::time_t seconds = instant(random);
        std::tm expected{};
        ASSERT_NE(gmtime_r(&seconds, &expected), nullptr);
        // Adds 4321000 ticks, or 432.1 ms, to the whole second. The fields must show 432, with the
        // remainder cut off.
        const FILETIME time =
            FromTicks(static_cast<std::uint64_t>(seconds - kFirst) * 10000000u + 4321u * 1000u);
        SYSTEMTIME got{};
        ASSERT_TRUE(FileTimeToSystemTime(&time, &got));
        // The C library counts years from 1900 and months from 0, so both are shifted before
        // comparing.
        ASSERT_EQ(got.wYear, expected.tm_year + 1900) << seconds;
        ASSERT_EQ(got.wMonth, expected.tm_mon + 1) << seconds;
        ASSERT_EQ(got.wDay, expected.tm_mday) << seconds;
        ASSERT_EQ(got.wDayOfWeek, expected.tm_wday) << seconds;
        ASSERT_EQ(got.wHour, expected.tm_hour) << seconds;
        ASSERT_EQ(got.wMinute, expected.tm_min) << seconds;
        ASSERT_EQ(got.wSecond, expected.tm_sec) << seconds;
        ASSERT_EQ(got.wMilliseconds, 432) << seconds;
    }
}

TEST(SystemTime, TimesFromTwoToTheSixtyThirdOnFail) {
    // One tick past the last valid value in the table of known instants.
    const FILETIME beyond = FromTicks(std::uint64_t{1} << 63);
    SYSTEMTIME fields{};
    FILETIME local{};
    EXPECT_FALSE(FileTimeToSystemTime(&beyond, &fields));
    EXPECT_FALSE(FileTimeToLocalFileTime(&beyond, &local));
}

// The host's own rendering of a file's write time in the zone TZ names.
std::string HostShows(const std::string& path) {
    // The child process inherits TZ from this one, so date uses the zone the test has just set.
    // The output pattern matches that of Format.
    const std::string command = "date -r '" + path + "' '+%Y-%m-%d %H:%M:%S'";
    FILE* out = popen(command.c_str(), "r");
    if (!out)
        return "popen failed";
    char line[64] = {};
    if (!std::fgets(line, sizeof line, out))
        line[0] = 0;
    pclose(out);
    std::string text = line;
    // fgets keeps the line end, which would make the comparison with Format fail.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// The offset has to be the one in force at the file's instant, not today's. In New York 1678604399
// is 01:59:59, and one second later the clock reads 03:00:00.
TEST(SystemTime, LocalTimeIsWhatTheHostShowsForTheFile) {
    testdrv::Sandbox box;
    const std::string path = box.Home() + "/picture.jpg";
    testdrv::Sandbox::WriteFile(path, "x");
    struct Case {
        const char* zone;
        std::time_t seconds;
    };
    const Case cases[] = {
        {"UTC", 1709210096},
        {"America/New_York", 1673786096}, // winter, UTC-5
        {"America/New_York", 1689390245}, // summer, UTC-4, the day before in local time
        {"America/New_York", 1678604399}, // the last second before the clocks go forward
        {"America/New_York", 1678604400}, // the first second after
        {"America/New_York", 1699163999}, // the last second before the clocks go back
        {"America/New_York", 1699164000}, // the first second after (01:00 again)
        {"Asia/Kolkata", 1709236800},     // UTC+5:30, into the next day and month
    };
    // Gives 1234567 whole ticks, so 123 ms in the fields; the last 89 ns are below one tick.
    const long kNanoseconds = 123456789;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.seconds));
        setenv("TZ", c.zone, 1);
        // Makes the C library in this process take up the changed TZ.
        tzset();
        const timespec times[2] = {{c.seconds, kNanoseconds}, {c.seconds, kNanoseconds}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        // Built from the time read back from the file, so both sides start from what is stored.
        // For the UTC case 1709210096 + 11644473600 = 13353683696 seconds, giving
        // 133536836961234567 ticks.
        const std::uint64_t utcTicks =
            static_cast<std::uint64_t>(info.st_mtim.tv_sec + 11644473600) * 10000000u +
            static_cast<std::uint64_t>(info.st_mtim.tv_nsec) / 100u;
        const FILETIME utc = FromTicks(utcTicks);
        FILETIME local{};
        SYSTEMTIME fields{};
        ASSERT_TRUE(FileTimeToLocalFileTime(&utc, &local));
        ASSERT_TRUE(FileTimeToSystemTime(&local, &fields));
        EXPECT_EQ(Format(fields), HostShows(path));
        // The zone offsets used here are whole seconds, so the ticks below a second must come
        // through unchanged.
        EXPECT_EQ(Ticks(local) % 10000000u, utcTicks % 10000000u) << "the sub-second part";
        EXPECT_EQ(fields.wMilliseconds, 123);
    }
}

TEST(SystemTime, CompareFileTimeOrdersTheWhole64BitValue) {
    struct Case {
        FILETIME first;
        FILETIME second;
        LONG expected;
    };
    // Each pair is low half, then high half: {0xFFFFFFFF, 1} is 0x1FFFFFFFF and {0, 2} is
    // 0x200000000, just one more.
    const Case cases[] = {
        {{5, 1}, {5, 1}, 0},
        {{0xFFFFFFFF, 1}, {0, 2}, -1}, // the high half decides
        {{0, 2}, {0xFFFFFFFF, 1}, 1},
        {{1, 7}, {2, 7}, -1},
        {{0x80000000, 0}, {0x7FFFFFFF, 0}, 1}, // halves compare unsigned
        {{0, 0x80000000}, {0, 0x7FFFFFFF}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareFileTime(&c.first, &c.second), c.expected)
            << c.first.dwHighDateTime << ":" << c.first.dwLowDateTime << " vs "
            << c.second.dwHighDateTime << ":" << c.second.dwLowDateTime;
}

TEST(SystemTicks, TickCountAdvancesAtLeastAsFarAsASleep) {
    const DWORD before = GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const DWORD elapsed = GetTickCount() - before; // unsigned: right across a wrap too
    EXPECT_GE(elapsed, 100u);
    // A generous upper bound for a busy machine that still catches a wrong unit: microseconds
    // would give at least 100000.
    EXPECT_LT(elapsed, 10000u);
}

} // namespace

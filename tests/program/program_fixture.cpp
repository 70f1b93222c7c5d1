/*
 * Prepares files in the sandbox's home folder, runs the program's start-up and destroys its main
 * window after the test. Files that the start-up should find are made before Start, which also
 * pumps the messages it queued. PlaceInMainWindow measures against Shell.MainWindow, so it needs a
 * started program.
 */
#include "tests/program/program_fixture.h"

#include "shell/startup.h"
#include "state/shell_state.h"

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

void ProgramTest::MakeFile(const std::string& relative, std::size_t size, int year, int month,
                           int day, int hour, int minute, int second) {
    std::string host = sandbox.Home() + "/" + relative;
    testdrv::Sandbox::WriteFile(host, std::string(size, 'x'));
    if (year == 0)
        return;
    std::tm local = {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Lets mktime work out whether daylight saving time applied on that date.
    local.tm_isdst = -1;
    timespec times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, host.c_str(), times, 0), 0);
}

void ProgramTest::MakeDirectory(const std::string& relative) {
    ASSERT_EQ(mkdir((sandbox.Home() + "/" + relative).c_str(), 0700), 0);
}

RECT ProgramTest::PlaceInMainWindow(HWND child) {
    RECT outer;
    GetWindowRect(child, &outer);
    POINT origin = {0, 0};
    ClientToScreen(Shell.MainWindow, &origin);
    return {outer.left - origin.x, outer.top - origin.y, outer.right - origin.x,
            outer.bottom - origin.y};
}

void ProgramTest::Start(const char* startPath) {
    ASSERT_TRUE(StartProgram(GetModuleHandleA(nullptr), SW_SHOW, startPath));
    testdrv::Pump();
}

void ProgramTest::TearDown() {
    // A test may have destroyed the main window itself.
    if (IsWindow(Shell.MainWindow))
        DestroyWindow(Shell.MainWindow);
    testdrv::Pump();
}

// Running a test in a process of its own with one environment variable set: for what is read
// once per process (the display's depth) or changes the whole process (a filter that refuses
// new threads).
#pragma once

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

// True in the process where variable has value; elsewhere it runs the current test in such a
// process, expects it to pass, and answers false.
inline bool RunsInProcessWith(const char* variable, const char* value) {
    const char* set = std::getenv(variable);
    if (set && std::strcmp(set, value) == 0)
        return true;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string command = std::string(variable) + "=" + value + " '" +
                                std::filesystem::read_symlink("/proc/self/exe").string() +
                                "' --gtest_filter=" + test->test_suite_name() + "." + test->name();
    EXPECT_EQ(std::system(command.c_str()), 0) << "in a process with " << variable << "=" << value;
    return false;
}

// The program on the 8-bit palette display.
inline bool RunsOnEightBitDisplay() {
    return RunsInProcessWith("RUVIMO_DISPLAY_BITS", "8");
}

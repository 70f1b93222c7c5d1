// Running a test on the 8-bit palette display. The display's depth is read once per process,
// so a test started on another display runs itself again in a process of its own with an
// 8-bit display.
#pragma once

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

// True in the process on the 8-bit display; elsewhere it runs the current test there,
// expects it to pass, and answers false.
inline bool RunsOnEightBitDisplay() {
    const char* bits = std::getenv("RUVIMO_DISPLAY_BITS");
    if (bits && std::strcmp(bits, "8") == 0)
        return true;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string command = "RUVIMO_DISPLAY_BITS=8 '" +
                                std::filesystem::read_symlink("/proc/self/exe").string() +
                                "' --gtest_filter=" + test->test_suite_name() + "." + test->name();
    EXPECT_EQ(std::system(command.c_str()), 0) << "on an 8-bit display";
    return false;
}

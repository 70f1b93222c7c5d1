// Starts the whole program in-process on a sandboxed home directory.
#pragma once

#include "tests/driver/driver.h"
#include "tests/driver/sandbox.h"

#include <gtest/gtest.h>
#include <string>

class ProgramTest : public testing::Test {
  protected:
    // A file in the sandbox's home folder (c:\) holding size bytes, last written at the
    // given local time (or now, when year is 0).
    void MakeFile(const std::string& relative, std::size_t size, int year = 0, int month = 1,
                  int day = 1, int hour = 0, int minute = 0, int second = 0);
    void MakeDirectory(const std::string& relative);

    // Where a child of the main window lies in its client area.
    static RECT PlaceInMainWindow(HWND child);

    // Start-up up to the message loop, then everything it queued; in startPath, a program
    // path, as the command line gives it, when one is given.
    void Start(const char* startPath = "");
    void TearDown() override;

    testdrv::Sandbox sandbox;
};

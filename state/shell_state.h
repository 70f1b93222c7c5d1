// The program's frame: its windows, directories and the blocks the main window owns.
#pragma once

#include "platform/win32.h"

#include <cstdint>

struct ShellState {
    HINSTANCE Instance = nullptr;
    HWND MainWindow = nullptr;
    HWND ListPane = nullptr;
    HWND ViewPane = nullptr;
    char StartupDirectory[MAX_PATH] = {};
    char CurrentDirectory[MAX_PATH] = "c:\\"; // the setting LastDir
    char TempJpegPath[MAX_PATH] = {};
    std::uint32_t RandomSeed = 0;
};

extern ShellState Shell;

// Program start-up and the message loop with its restart after a fatal decode error.
#pragma once

#include "platform/win32.h"

// Start-up up to the message loop: classes, windows, settings, the first scan. startPath, a
// program path or empty, is the folder to browse instead of the one shown last, or a file to
// browse the folder of with the file current. False when the main window could not be created.
bool StartProgram(HINSTANCE instance, int showCommand, const char* startPath);

// Rescans and repaints after a fatal decode error; also the first scan.
void RestartPoint();

// Runs the loop until the quit message; returns its code.
int RunMessageLoop();

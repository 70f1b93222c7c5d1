/*
 * Runs start-up and then the message loop; a failed start-up shows a box and exits with 1.
 */
#include "shell/startup.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
    if (!StartProgram(instance, showCommand, commandLine)) {
        MessageBoxA(nullptr, "Ruvimo could not create its main window.", "Ruvimo",
                    MB_OK | MB_ICONSTOP);
        return 1;
    }
    return RunMessageLoop();
}

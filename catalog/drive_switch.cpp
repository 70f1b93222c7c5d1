/*
 * Maps index 2 to "c:" and enters that drive from the top.
 */
#include "catalog/drive_switch.h"

#include "catalog/enter_directory.h"

void SwitchDrive(int index) {
    const char drive[] = {static_cast<char>('a' + index), ':', '\0'};
    EnterDirectoryFromTop(drive);
}

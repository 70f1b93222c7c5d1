// Changing to another drive.
#pragma once

// Enters the drive's current directory (normally its root) and shows it from the top. A drive
// that cannot be entered leaves the directory as it was, rescanned and shown from the top.
void SwitchDrive(int index);

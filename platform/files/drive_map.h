// The drive letters of the program's namespace and the host directories they stand for.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace platform {

// Index 0 is a:, 25 is z:; an empty root means the letter is not mapped. Roots are absolute
// host paths without a trailing slash ("/" stays "/").
using DriveRoots = std::array<std::string, 26>;

// The current map. $RUVIMO_DRIVES ("c=/some/dir;d=/other") replaces the whole map and is read
// at each call; otherwise c: is the home directory, z: is "/" and each removable medium gets
// the next free letter from d: on, found when the map is first used or rescanned.
DriveRoots CurrentDriveRoots();

// Looks for removable media again (the default map only).
void RescanDrives();

// The mount points of removable media under /media/USER, /run/media/USER and /mnt, in the
// order they get their letters.
std::vector<std::string> MountedMedia();

} // namespace platform

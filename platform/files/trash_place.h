// Which trash takes a file: the home trash or the trash at the top of the file's file system.
#pragma once

#include <string>
#include <sys/types.h>

namespace platform {

struct TrashPlace {
    std::string folder; // holds files/ and info/, both there by now
    std::string topdir; // empty for the home trash; else the file system's top folder
};

// The trash for a file of device whose folder's real path is folder, its folders made as
// needed (mode 0700); false with the reason when the file system has none it may use.
bool FindTrash(const std::string& folder, dev_t device, TrashPlace* place, std::string* error);

} // namespace platform

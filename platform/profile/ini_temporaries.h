// The temporary names through which an INI file is replaced: ".NAME.XXXXXX" beside NAME, the
// X's six letters or digits (platform/files/replacement_file.h). The new file has such a name
// only for the moment before it is renamed over NAME (for its whole writing where the file
// system cannot make unnamed files, and in earlier versions of this program): a writer
// killed then leaves it behind, a whole copy of the file.
#pragma once

#include <string>

namespace platform {

// The folder host lies in.
std::string IniFolder(const std::string& host);

// Removes host's leftover temporary files: regular files of this user named by the
// template, links never followed. Leaves them while another writer of that folder is busy,
// whose file one of them may be. The first call for each host does it; later calls of the
// same process do nothing, since its own writes leave none behind.
void RemoveStaleIniTemporaries(const std::string& host);

} // namespace platform

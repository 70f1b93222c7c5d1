// The temporary files through which an INI file is replaced: ".NAME.XXXXXX" beside NAME, the
// X's made unique by mkstemp. A writer killed between making one and renaming it over NAME
// leaves it behind, a whole copy of the file.
#pragma once

#include <string>

namespace platform {

// The folder host lies in, and the mkstemp template of host's temporary files there.
std::string IniFolder(const std::string& host);
std::string IniTemporaryTemplate(const std::string& host);

// Removes host's leftover temporary files: regular files of this user named by the
// template, links never followed. Leaves them while another writer of that folder is busy,
// whose file one of them may be. The first call for each host does it; later calls of the
// same process do nothing, since its own writes leave none behind.
void RemoveStaleIniTemporaries(const std::string& host);

} // namespace platform

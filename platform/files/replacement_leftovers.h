// The temporary names of replacement files (replacement_file.h): ".NAME.XXXXXX" beside NAME,
// the X's six letters or digits. A new file has such a name only for the moment before it is
// renamed over NAME (for its whole writing where the file system cannot make unnamed files;
// and earlier versions of this program wrote the settings file so): a writer killed then
// leaves it behind, a whole copy of the file.
#pragma once

#include <string>

namespace platform {

// Where a replacement for host takes its temporary names: host's folder, and the prefix
// ".NAME." that kTemporaryLetters letters or digits complete.
struct TemporaryNaming {
    std::string folder;
    std::string prefix;
};
TemporaryNaming TemporaryNamingOf(const std::string& host);
inline constexpr std::size_t kTemporaryLetters = 6;

// Removes host's leftover temporary files: regular files of this user named by the
// template, links never followed. Leaves them while another writer of that folder is busy,
// whose file one of them may be. The first call for each host does it; later calls of the
// same process do nothing, since its own writes leave none behind.
void RemoveStaleReplacements(const std::string& host);

} // namespace platform

// The desktop's trash in the freedesktop.org layout: a file moved in beside a .trashinfo that
// names where it came from, and put back.
#pragma once

#include <string>

namespace platform {

// A file the program moved into a trash: host paths.
struct TrashedFile {
    std::string original; // where it was
    std::string trashed;  // where it is now, in the trash's files/
    std::string info;     // its .trashinfo in the trash's info/
};

// Moves the file (never a folder) at path, a program path, into the trash of its file system
// by renaming it, never by copying: the home trash ($XDG_DATA_HOME/Trash) for a file on the
// home trash's file system, else $topdir/.Trash/$uid (when $topdir/.Trash is a sticky folder,
// not a link) or $topdir/.Trash-$uid. The .trashinfo is written first, under the file's name
// or, when the trash holds that name already, NAME.2.ext, NAME.3.ext... False, with the reason
// in error, when the file stays where it was; no .trashinfo is left then.
bool MoveToTrash(const char* path, TrashedFile* trashed, std::string* error);

enum class RestoreResult {
    Restored,  // back at its original path, the .trashinfo removed
    NameTaken, // a file of that name is there: nothing changed
    Failed,    // nothing changed; the reason in error
};

// Puts a trashed file back where it was, never over an existing file.
RestoreResult RestoreFromTrash(const TrashedFile& file, std::string* error);

} // namespace platform

// Files written whole before they take their name, so that a write cut short (a crash, a
// kill, a full disk) leaves the file they replace as it was.
#pragma once

#include "platform/files/folder_lock.h"

#include <memory>
#include <string>
#include <sys/types.h>

namespace platform {

// The new file is made unnamed in the folder of host, so that a process killed while it
// writes leaves nothing behind; where the file system cannot make unnamed files it has a
// hidden temporary name beside host instead, removed unless committed.
class ReplacementFile {
  public:
    // Opens the new file for reading and writing, with the permissions of the regular file
    // host names, else newMode. Descriptor() is negative when it cannot be made.
    ReplacementFile(std::string host, mode_t newMode);
    // Discards a file that was not committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    int Descriptor() const { return fd_; }
    // Flushes the file to disk, closes it and gives it host's name in place of whatever was
    // there. False when any of that fails: the old file then stays, and the new one is gone.
    bool Commit();

  private:
    bool LinkUnnamed();

    std::string host_;
    // Held while the new file exists, so that a clearing of leftovers in another process
    // never takes its temporary name for one.
    FolderLock folderLock_;
    std::string temp_; // the temporary name; empty while the file has none
    int fd_ = -1;
};

// A replacement for the program path's file, named exactly as path spells its last name
// (never another file whose name differs only in case), made with the permissions a new
// file gets. Null where writing path itself would not replace it: a directory or a link of
// that name, a file this user may not write, a folder that cannot be written.
std::unique_ptr<ReplacementFile> OpenReplacement(const char* path);

} // namespace platform

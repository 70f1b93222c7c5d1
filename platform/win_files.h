// The file namespace as the program sees it: drive letters, backslashes, case-insensitive names
// (see files/host_path.h for how it maps onto the host), directory searches, the old-style file
// handle calls, standard streams and the file operations.
#pragma once

#include "platform/win_types.h"

#include <cstdio>

#define FILE_ATTRIBUTE_READONLY 0x01
#define FILE_ATTRIBUTE_HIDDEN 0x02
#define FILE_ATTRIBUTE_DIRECTORY 0x10
#define FILE_ATTRIBUTE_ARCHIVE 0x20
#define FILE_ATTRIBUTE_NORMAL 0x80

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
};
using LPWIN32_FIND_DATAA = WIN32_FIND_DATAA*;

// A search for "dir\*.*", "*", "name?.jp*" or a plain name. In a directory that is not a drive
// root the results begin with "." and "..", then the entries follow sorted by name, ignoring
// case. Returns INVALID_HANDLE_VALUE when nothing matches.
HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data);
BOOL FindNextFileA(HANDLE search, LPWIN32_FIND_DATAA data);
BOOL FindClose(HANDLE search);

// Bit i set for each mapped drive letter a + i. Reads the drive map afresh (removable media).
DWORD GetLogicalDrives();

// The current directory is the layer's own, kept per drive ("d:" returns to d:'s current
// directory, normally its root); the host process's working directory is left alone.
BOOL SetCurrentDirectoryA(LPCSTR path);
// Writes "c:\" for a drive root, "c:\dir\sub" otherwise. Returns the length; when the buffer
// is too small, the text is cut to size - 1 characters and the needed size (with the
// terminator) is returned.
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);

// A private directory of this user (mode 0700), with a trailing backslash; 0 when none can be
// made. Its place: $RUVIMO_TMPDIR, $XDG_RUNTIME_DIR, $TMPDIR or /tmp, then "ruvimo-UID".
// Truncates like GetCurrentDirectoryA.
DWORD GetTempPathA(DWORD size, LPSTR buffer);

// Removes a file (never a directory).
BOOL DeleteFileA(LPCSTR path);

// The run-time's path splitting. Each part may be null; the buffers have the sizes below and
// every part is cut to fit.
#define _MAX_DRIVE 3
#define _MAX_DIR 256
#define _MAX_FNAME 256
#define _MAX_EXT 256
void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext);

// Old-style file handles. Only regular files open: a directory, FIFO, socket or device fails
// at once. Nothing is written through a symbolic link.
#define OF_READ 0x00
#define OF_WRITE 0x01
#define OF_READWRITE 0x02
// Share modes are accepted; the host has no mandatory sharing, so they change nothing.
#define OF_SHARE_COMPAT 0x00
#define OF_SHARE_EXCLUSIVE 0x10
#define OF_SHARE_DENY_WRITE 0x20
#define OF_SHARE_DENY_READ 0x30
#define OF_SHARE_DENY_NONE 0x40

#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2

HFILE _lopen(LPCSTR path, int mode);
// Creates or truncates a file. Attributes other than normal have no host meaning and are
// ignored.
HFILE _lcreat(LPCSTR path, int attributes);
UINT _lread(HFILE file, LPVOID buffer, UINT count);
LONG _hread(HFILE file, LPVOID buffer, LONG count);
UINT _lwrite(HFILE file, LPCSTR buffer, UINT count);
LONG _hwrite(HFILE file, LPCSTR buffer, LONG count);
// Returns the new position, or HFILE_ERROR (also for positions beyond LONG's range).
LONG _llseek(HFILE file, LONG offset, int origin);
HFILE _lclose(HFILE file);

// A file written whole before it takes its name: written through the handle like one of
// _lcreat, it replaces the file path names only when CommitReplacementFile closes it, so
// that a write cut short (the program killed) leaves the old file as it was; _lclose
// discards it. Fails where _lcreat would not write path: a directory or a link of that name,
// a file that cannot be written. The last name is taken exactly as written, never matched
// to another file's without regard to case. The new file keeps the old one's permissions.
HFILE CreateReplacementFile(LPCSTR path);
// Flushes and closes the file and puts it in place; FALSE, the old file kept, on failure.
BOOL CommitReplacementFile(HFILE file);

namespace platform {

// fopen for program paths: the modes "r", "w", "a", each with optional "+" and "b", and "w"
// also with "x", which creates the file and fails when the name exists (as a link too). Opens
// regular files only; write modes never follow a symbolic link in the last component (the
// temporary JPEG cannot be redirected). Close the stream with fclose.
std::FILE* OpenStream(const char* path, const char* mode);

// The run-time library's rename for program paths: 0 on success, -1 on failure. Never
// replaces an existing file or directory; a change of case only is allowed.
int RenameFile(const char* from, const char* to);

} // namespace platform

// The layer's current directory, which relative program paths start from.
#pragma once

#include "platform/files/path_parse.h"

namespace platform {

// The current drive and its current directory.
ProgramPath CurrentDirectory();

// The current directory kept for a drive: its root until it is entered.
ProgramPath CurrentDirectoryOn(char drive);

// Makes an existing directory current (SetCurrentDirectoryA). Paths longer than 259
// characters are refused, so that the program's buffers always hold the current directory.
bool EnterCurrentDirectory(const char* path);

} // namespace platform

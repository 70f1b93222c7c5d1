// Reading and replacing INI files on the host.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Larger files are not read (and so never rewritten and cut short).
constexpr std::size_t kMaxIniFileSize = std::size_t{1} << 20;

enum class IniFileState { Missing, Read, Unusable };

// Reads a regular file of at most kMaxIniFileSize bytes.
IniFileState ReadIniFile(const std::string& host, std::string* text);

// Writes text to a replacement file for host (platform/files/replacement_file.h), so that host
// holds either the old or the new text whatever happens. Keeps host's permissions. A failed
// write leaves nothing; a killed one at most a temporary file, for RemoveStaleReplacements.
bool ReplaceIniFile(const std::string& host, const std::string& text);

} // namespace platform

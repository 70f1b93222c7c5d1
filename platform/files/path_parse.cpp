/*
 * Turns program path text into a drive and a list of names, and such a list back into text.
 * Relative text starts from a current directory, and its names are then applied one by one; host
 * paths are split by the same routine with their own separator.
 */
#include "platform/files/path_parse.h"

#include "platform/files/path_current.h"

#include <string_view>

namespace platform {

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// Needs at least one character, so that text[1] is at worst the terminator.
char DriveLetterOf(const char* text) {
    char c = text[0];
    if (text[1] != ':')
        return 0;
    if (c >= 'a' && c <= 'z')
        return c;
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c - 'A' + 'a');
    return 0;
}

void AppendName(std::string_view name, std::vector<std::string>* parts) {
    if (name.empty() || name == ".")
        return;
    if (name == "..") {
        // At the root ".." has no effect, so a path cannot climb above its drive.
        if (!parts->empty())
            parts->pop_back();
        return;
    }
    parts->emplace_back(name);
}

void AppendNames(std::string_view text, bool (*separator)(char), std::vector<std::string>* parts) {
    std::size_t start = 0;
    // Runs one step past the end so that the last name is added too; doubled separators give empty
    // names, which AppendName drops.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separator(text[i])) {
            AppendName(text.substr(start, i - start), parts);
            start = i + 1;
        }
    }
}

} // namespace

bool ParseProgramPath(const char* text, ProgramPath* path) {
    if (!text || !text[0])
        return false;
    char drive = DriveLetterOf(text);
    const char* rest = drive ? text + 2 : text;
    // Two leading separators are refused, also after a drive letter.
    if (IsSeparator(rest[0]) && IsSeparator(rest[1]))
        return false;
    if (IsSeparator(rest[0])) {
        path->drive = drive ? drive : CurrentDirectory().drive;
        path->parts.clear();
    } else {
        *path = drive ? CurrentDirectoryOn(drive) : CurrentDirectory();
    }
    // With c:\a\b current on c:, "c:..\x" starts from a, b and ends as c:\a\x.
    AppendNames(rest, IsSeparator, &path->parts);
    return true;
}

std::string FormatProgramPath(const ProgramPath& path) {
    std::string text{path.drive, ':'};
    // The root keeps its backslash, since "c:" alone would parse as the current directory of the
    // drive.
    if (path.parts.empty())
        return text + '\\';
    for (const std::string& part : path.parts)
        text += '\\' + part;
    return text;
}

bool SplitHostPath(const std::string& host, std::vector<std::string>* names) {
    if (host.empty() || host[0] != '/')
        return false;
    names->clear();
    // Only '/' separates here, because a backslash can be part of a host name.
    AppendNames(
        host, [](char c) { return c == '/'; }, names);
    return true;
}

} // namespace platform

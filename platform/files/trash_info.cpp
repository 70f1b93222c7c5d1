/*
 * Builds the text of a trash record and the numbered names tried when a file's own name is taken.
 */
#include "platform/files/trash_info.h"

#include <cstdio>

namespace platform {

namespace {

bool KeptAsIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

std::string PercentEncoded(const std::string& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const char byte : path) {
        // Unsigned, so that bytes above 127 shift to a valid index: 0xC3 gives 12 and 3, written
        // "%C3".
        const auto c = static_cast<unsigned char>(byte);
        if (KeptAsIs(c)) {
            text += byte;
        } else {
            text += '%';
            text += kHex[c >> 4];
            text += kHex[c & 15];
        }
    }
    return text;
}

} // namespace

std::string TrashInfoText(const std::string& path, std::time_t deleted) {
    std::tm local = {};
    localtime_r(&deleted, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    return "[Trash Info]\nPath=" + PercentEncoded(path) + "\nDeletionDate=" + date + "\n";
}

std::string TrashName(const std::string& name, int n) {
    if (n <= 1)
        return name;
    std::size_t dot = name.rfind('.');
    // With no dot, or only a leading one, the number goes at the end: ".bashrc" becomes
    // ".bashrc.2", while "a.tar.gz" becomes "a.tar.2.gz".
    if (dot == std::string::npos || dot == 0)
        dot = name.size();
    return name.substr(0, dot) + "." + std::to_string(n) + name.substr(dot);
}

} // namespace platform

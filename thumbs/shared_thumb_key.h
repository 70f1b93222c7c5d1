// How the desktop's shared thumbnail cache names a picture file, and what a thumbnail there
// records of the file to be its own: the file's URI, and its modification time and size when
// the thumbnail was made.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct SharedThumbKey {
    std::string uri;        // "file://" and the file's absolute host path, percent-encoded
    std::string name;       // the cache's file name: the MD5 of uri in lower-case hex, ".png"
    std::int64_t mtime = 0; // seconds since 1970
    std::uint64_t size = 0; // bytes
};

// The URI of an absolute host path: letters, digits and "-._~!$&'()*+,=:@/" as they are, every
// other byte as "%XX" in upper-case hex, as the desktop's own programs write it.
std::string FileUri(std::string_view hostPath);

// The cache's file name for uri.
std::string SharedThumbName(std::string_view uri);

// The key of a file of the current directory, named as the entry table spells it. False for a
// file never shared: one that cannot be found, or one in the program's temporary folder or in
// the thumbnail cache itself, and one this user may not read.
bool SharedThumbKeyOf(const char* name, SharedThumbKey* key);

// The program path of the cache's folder, "thumbnails" in the user's cache folder; false when
// the program cannot name it.
bool SharedThumbFolder(std::string* folder);

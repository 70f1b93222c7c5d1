// The folders of the desktop's shared thumbnail cache that this program reads and writes.
#pragma once

#include <cstdint>
#include <string>

struct SharedThumbSize {
    const char* folder; // below the cache's folder
    std::uint32_t side; // the longest side a thumbnail there may have
};

inline constexpr SharedThumbSize kLargeThumbs = {"large", 256};
inline constexpr SharedThumbSize kNormalThumbs = {"normal", 128};

// This program's notes of the files it could not read, for this version only: a later one
// may read them.
inline constexpr char kFailFolder[] = "fail\\ruvimo-" RUVIMO_VERSION;

// The program path of the cache's sub-folder; false when the program cannot name the cache.
bool SharedThumbSubfolder(const char* subfolder, std::string* path);

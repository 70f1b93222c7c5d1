// The kind of an entry, found from the first bytes of its file.
#pragma once

#include <cstdint>

enum FileKind : std::int32_t {
    KindUnknown = 0,
    KindDirectory = 1,
    KindParent = 2,
    KindIcons = 3, // executable or icon file
    KindJpeg = 4,
    KindPcx = 5,
    KindGif = 6,
    KindBmp = 7,
    KindTarga = 8,
    KindPpm = 9,       // PPM or PGM picture
    KindNoReader = 10, // a recognised picture header that no reader shows
    // Today's formats, identified only when the option to show them is on and the classic
    // tests find nothing.
    KindPng = 11,
    KindWebp = 12,
    KindTiff = 13,
    KindHeif = 14, // HEIF, HEIC and AVIF
    KindJxl = 15,  // JPEG XL
};

// Kinds above 3 are pictures wherever the program asks whether an entry can be viewed,
// KindNoReader among them although nothing reads such a file.
inline bool IsPictureKind(std::int32_t kind) {
    return kind > KindIcons;
}

// The kind of the file name (relative to the working directory).
std::int32_t SniffKind(const char* name);

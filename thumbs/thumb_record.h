// The thumbnail cache file "thumb" of a directory, as every copy of the program reads and
// writes it: a 4-byte record count (signed, little-endian), then records of an entry's name
// and its 48 x 48 thumbnail. There is no signature: a reader takes nothing on trust.
#pragma once

#include "catalog/file_entry.h"
#include "platform/win32.h"
#include "thumbs/grid_layout.h"

#include <cstdint>

inline constexpr char kThumbFileName[] = "thumb";

inline constexpr int kThumbHeaderBytes = 4;
inline constexpr int kThumbNameBytes = 260;
inline constexpr int kThumbPixelBytes = kThumbSide * kThumbSide * 3;
inline constexpr int kThumbRecordBytes = kThumbNameBytes + kThumbPixelBytes;
// As many as ThumbNames has slots; records beyond are never read.
inline constexpr std::int32_t kMaxThumbRecords = kEntryCapacity;

// The name, lower case and ended by a zero byte within its 260 bytes when a copy of the
// program wrote it (a foreign file may end it nowhere), then the pixels: 48 rows of 144 bytes,
// the bottom row first, each pixel blue, green, red.
struct ThumbRecord {
    char name[kThumbNameBytes];
    std::uint8_t pixels[kThumbPixelBytes];
};
static_assert(sizeof(ThumbRecord) == 7172);

using ThumbPixels = std::uint8_t[kThumbPixelBytes];

// The file offset of record k, for k up to kMaxThumbRecords: a LONG, as file offsets are.
static_assert(kThumbHeaderBytes + std::int64_t{kMaxThumbRecords} * kThumbRecordBytes <= 0x7FFFFFFF);
inline LONG ThumbRecordOffset(std::int32_t k) {
    return kThumbHeaderBytes + k * kThumbRecordBytes;
}

// The device-independent layout of the pixels (48 x 48, bottom-up, 24 bits, no colour
// table), for moving them in and out of bitmaps.
BITMAPINFO ThumbPixelLayout();

// Whether a record's name (up to its terminator or its 260 bytes) is name.
bool ThumbNameIs(const char (&recordName)[kThumbNameBytes], const char* name);

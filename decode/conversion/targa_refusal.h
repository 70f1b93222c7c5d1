// What the Targa reader found in a file it refuses, as the reason a user reads for the load's
// failure; the message box keeps the reader's own message.
#pragma once

#include "decode/byte_source.h"

#include <cstddef>
#include <cstdint>

enum class TargaFault {
    MapType,        // value: the colour map type
    PixelBits,      // value: bits per pixel
    Interlaced,     //
    ImageType,      // value: the image type, run-length coding taken off
    MappedBits,     // value: bits per pixel of a colour-mapped file
    NoMap,          // a colour-mapped file without a colour map
    TrueColourBits, // value: bits per pixel of a true-colour file
    GreyBits,       // value: bits per pixel of a grey file
    NoWidth,        //
    NoHeight,       //
    MapLength,      // value: the colour map's entries
    MapFirst,       // value: its first index
    MapEntryBits,   // value: bits per entry
};

constexpr std::size_t kTargaHeaderSize = 18;

// Whether a file that starts as a cursor file does (0, 0, 2, 0: the very bytes of a true-colour
// Targa file) holds a cursor directory: one or more entries, the first image right after
// them. Reads the 4 bytes after the header and moves back to where they start.
bool LooksLikeCursor(const std::uint8_t (&header)[kTargaHeaderSize], ByteSource& source);

// Throws the reader's error for the fault (FailRead) with what was found as its reason (a
// cursor, when the file looks like one).
[[noreturn]] void RefuseTarga(TargaFault fault, int value, bool cursor);

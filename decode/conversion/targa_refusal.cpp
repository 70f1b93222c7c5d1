/*
 * Words the refusal of a Targa picture and throws it as a read error. The Targa reader first asks
 * whether the header could be a cursor's and keeps the answer, then passes it along with each
 * fault it finds. A cursor is never refused for being one: the answer only replaces the fault's
 * wording, so a real Targa file that happens to match still converts.
 */
#include "decode/conversion/targa_refusal.h"

#include "decode/reader_log.h"
#include "decode/reader_messages.h"
#include "platform/checked_bytes.h"

#include <string>

namespace {

constexpr std::uint64_t kCursorEntryBytes = 16;
constexpr std::uint64_t kCursorHeaderBytes = 6;

struct FaultText {
    TargaFault fault;
    const char* text; // %d takes the fault's value
};

// Each fault needs an entry here, because FoundText starts from the cursor wording and keeps it
// when no entry matches.
constexpr FaultText kTexts[] = {
    {TargaFault::MapType, "a Targa file of colour map type %d, which this program does not read"},
    {TargaFault::PixelBits, "a Targa file of %d bits per pixel, which this program does not read"},
    {TargaFault::Interlaced, "an interlaced Targa file, which this program does not read"},
    {TargaFault::ImageType, "a Targa file of image type %d, which this program does not read"},
    {TargaFault::MappedBits,
     "a colour-mapped Targa file of %d bits per pixel, which this program does not read"},
    {TargaFault::NoMap,
     "a colour-mapped Targa file without a colour map, which this program does not read"},
    {TargaFault::TrueColourBits,
     "a true-colour Targa file of %d bits per pixel, which this program does not read"},
    {TargaFault::GreyBits,
     "a grey Targa file of %d bits per pixel, which this program does not read"},
    {TargaFault::NoWidth, "a Targa picture of width 0"},
    {TargaFault::NoHeight, "a Targa picture of height 0"},
    {TargaFault::MapLength, "a Targa colour map of %d entries, which this program does not read"},
    {TargaFault::MapFirst,
     "a Targa colour map starting at entry %d, which this program does not read"},
    {TargaFault::MapEntryBits,
     "a Targa colour map of %d-bit entries, which this program does not read"},
};

bool IsMapFault(TargaFault fault) {
    return fault == TargaFault::MapLength || fault == TargaFault::MapFirst ||
           fault == TargaFault::MapEntryBits;
}

// What was found, in words: a cursor, or the fault with its value.
std::string FoundText(TargaFault fault, int value, bool cursor) {
    std::string found = "a cursor file, which this program does not read";
    for (const FaultText& t : kTexts)
        if (t.fault == fault && !cursor)
            found = t.text;
    // Only the first %d is replaced, so a text can show one value; a map length of 300 gives "a
    // Targa colour map of 300 entries".
    if (const std::size_t at = found.find("%d"); at != std::string::npos)
        found.replace(at, 2, std::to_string(value));
    return found;
}

} // namespace

bool LooksLikeCursor(const std::uint8_t (&header)[kTargaHeaderSize], ByteSource& source) {
    const platform::checked::Bytes bytes(header);
    std::uint32_t start = 0;
    std::uint16_t count = 0;
    platform::checked::ReadU32(bytes, 0, &start);
    platform::checked::ReadU16(bytes, 4, &count);
    std::uint32_t firstImage = 0;
    // The source must stand just after the 18 header bytes: 6 + 12 = 18 is where the first cursor
    // entry keeps its image's offset. The position is put back even when the read fails, as the
    // reader goes on from there.
    const std::uint64_t at = source.Position();
    const bool read = source.ReadU32(&firstImage);
    source.SeekTo(at);
    // The first image must directly follow the entries: at 22 for one image, 38 for two.
    return read && start == 0x00020000 && count > 0 &&
           firstImage == kCursorHeaderBytes + kCursorEntryBytes * count;
}

// Does not return, which RoutineOf's default case relies on. The message code follows the fault
// even for a cursor.
void RefuseTarga(TargaFault fault, int value, bool cursor) {
    FailRead(IsMapFault(fault) ? TargaBadColourMap : TargaUnsupported, {},
             FoundText(fault, value, cursor));
}

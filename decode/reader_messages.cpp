/*
 * Holds the texts of the readers' messages and finds them by code. The list pairs codes with texts
 * in any order, and MakeTable spreads it at compile time into an array indexed by the code's
 * distance from FirstReaderMessage. The error manager gets the whole array, other callers one text
 * at a time.
 */
#include "decode/reader_messages.h"

#include <array>

namespace {

struct ReaderText {
    int code;
    const char* text;
};

// The % fields take the message's values in order, so a text and the places that raise its code
// must change together: GifImageTrace needs width, height and colours.
constexpr ReaderText kTexts[] = {
    {GifCodeSizeBad, "The GIF picture's code size %d is not one of 2 to 11"},
    {GifNoImage, "The GIF file ends without a picture"},
    {GifNotGif, "Not a GIF file"},
    {GifImageTrace, "GIF picture of %d x %d pixels with %d colours"},
    {GifVersionTrace, "GIF file of version %c%c%c"},
    {GifExtensionTrace, "GIF extension block 0x%02x skipped"},
    {GifAspectTrace, "GIF pixel aspect byte %d ignored"},
    {GifBadCode, "The GIF picture data holds a code outside its table"},
    {GifStrayByte, "The GIF file holds a stray byte 0x%02x before its picture"},
    {GifEarlyEndCode, "The GIF picture data stops with an end code before the picture is complete"},
    {GifDataEnded, "The GIF picture data ends before the picture is complete"},
    {PpmBadCharacter, "The PPM file holds a character that is not part of a number"},
    {PpmNotPpm, "Not a PPM or PGM file, or its width, height or maximum value is out of range"},
    {PpmRawGreyTrace, "Raw PGM picture of %d x %d pixels"},
    {PpmTextGreyTrace, "Text PGM picture of %d x %d pixels"},
    {PpmRawColourTrace, "Raw PPM picture of %d x %d pixels"},
    {PpmTextColourTrace, "Text PPM picture of %d x %d pixels"},
    {TargaBadColourMap, "The Targa file's colour map is not one this program reads"},
    {TargaUnsupported, "The Targa file is of a kind this program does not read"},
    {TargaColourTrace, "Targa true-colour picture of %d x %d pixels"},
    {TargaGreyTrace, "Targa grey picture of %d x %d pixels"},
    {TargaMappedTrace, "Targa colour-mapped picture of %d x %d pixels"},
    {TempJpegNotMade, "The picture cannot be shown: its temporary JPEG file cannot be made"},
    {PcxNotCompressed, "Image not compressed!"},
    {PcxWordCrossed, "Word crossed disk buffer boundry!"},
};

// Both ends count, hence the 1: codes 1000 to 1057 make 58 entries.
constexpr int kCodes = LastReaderMessage - FirstReaderMessage + 1;

constexpr std::array<const char*, kCodes> MakeTable() {
    // Starts with null entries, so a code in the range without a text stays null. If a code is
    // listed twice, the later text wins; one outside the range stops the compilation, as the table
    // is built in a constant expression.
    std::array<const char*, kCodes> table{};
    for (const ReaderText& t : kTexts)
        table[t.code - FirstReaderMessage] = t.text;
    return table;
}

constexpr std::array<const char*, kCodes> kTable = MakeTable();

} // namespace

const char* const* ReaderMessageTable() {
    return kTable.data();
}

const char* ReaderMessageText(int code) {
    // The range is tested before the subtraction is used as an index. Null therefore means either
    // a code outside the range or one without a text.
    const bool listed = code >= FirstReaderMessage && code <= LastReaderMessage;
    return listed ? kTable[static_cast<std::size_t>(code - FirstReaderMessage)] : nullptr;
}

// The messages the picture readers raise, beside the library's own: codes 1000 to 1057, each
// with a short text of ours, so that a box says what is wrong with the file instead of the
// library's "Bogus message code". A text's %d and %c take the values raised with the code, in
// order. Errors end the read, warnings are shown (the first of a picture only) and the read
// goes on, traces are never shown.
#pragma once

#include <jerror.h>

enum ReaderMessage : int {
    // error: the library's own "Premature end of input file" (42 in its early releases)
    ReaderInputEnded = JERR_INPUT_EOF,

    FirstReaderMessage = 1000,
    GifCodeSizeBad = 1013,    // error: initial code size outside 2 to 11 (the size)
    GifNoImage = 1015,        // error: the trailer comes before any image
    GifNotGif = 1016,         // error: shorter than 6 bytes, or not starting "GIF"
    GifImageTrace = 1017,     // trace: width, height, colour table entries
    GifVersionTrace = 1018,   // trace: the three version characters
    GifExtensionTrace = 1019, // trace: the extension's label
    GifAspectTrace = 1020,    // trace: the pixel aspect byte
    GifBadCode = 1021,        // warning: a code beyond the table
    GifStrayByte = 1022,      // warning: a byte that starts no block (the byte)
    GifEarlyEndCode = 1023,   // warning: the end code before the image is complete
    GifDataEnded = 1024,      // warning: the data blocks run out before the image is complete
    PpmBadCharacter = 1026,   // error: neither white space, comment nor digit
    PpmNotPpm = 1027,         // error: not "P", another format, size 0, maximum 0 or above 65535
    PpmRawGreyTrace = 1028,   // trace: width, height
    PpmTextGreyTrace = 1029,
    PpmRawColourTrace = 1030,
    PpmTextColourTrace = 1031,
    TargaBadColourMap = 1032, // error: longer than 256, not from index 0, or not 24 bits
    TargaUnsupported = 1033,  // error: parameters this reader does not take
    TargaColourTrace = 1035,  // trace: width, height
    TargaGreyTrace = 1036,    // trace: width, height
    TargaMappedTrace = 1037,  // trace: width, height
    TempJpegNotMade = 1038,   // error: the temporary JPEG file cannot be made
    PcxNotCompressed = 1039,  // error, in an "ERROR!" box: not run-length encoded
    PcxWordCrossed = 1040,    // error, in an "ERROR!" box: a word across two read windows
    LastReaderMessage = 1057,
};

// The texts of codes FirstReaderMessage to LastReaderMessage, indexed by code minus the
// first; null for a code no reader raises (the library then formats it as "Bogus message
// code"). Laid out as the library's add-on message table.
const char* const* ReaderMessageTable();
// The text of one code of the table; null for any other.
const char* ReaderMessageText(int code);

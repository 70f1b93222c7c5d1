// A picture reader: a function from a byte source (a file or bytes in memory) and a target
// picture to a result. It never paints, shows no box and touches no global; the program's
// load (decode/kind_loaders.cpp) wires the result to the surface, the pane, the boxes and
// ReportFlag. A reader is one file pair in its room of decode/ and one row of the kind table.
//
// A reader over a library: check the picture's size with the target's Begin before the library
// decodes (the target refuses what the surface cannot hold), hand rows over as they come
// (decode/library_rows.h turns the library's channel order into the target's), and catch the
// library's failures in the reader: none may leave it as a jump or an exception.
#pragma once

#include "decode/byte_source.h"
#include "decode/picture_target.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A message a reader raised: its reader message code (decode/reader_messages.h) and the
// values of its text's parameters, in order. The load shows them as the library's own are.
struct RaisedMessage {
    enum class Level {
        Error,   // it ended the read
        Warning, // the read went on; the first of each part of the file is shown
        Trace,   // never shown
    };
    Level level = Level::Error;
    int code = 0;
    std::array<int, 8> values = {};
    // The part of the file it was raised in (a header, then its data), counted from 0.
    int part = 0;
};

struct ReadResult {
    enum class Outcome {
        Picture, // the target holds the picture, or the part of it the file held
        Refused, // the target holds none
    };
    Outcome outcome = Outcome::Refused;
    // Why there is no picture, or why the picture is not whole, in words, for the load's
    // failure reason; empty when it is whole, when the target refused the picture's size
    // (which it tells itself), or when an error message ended the read (whose text is then
    // the reason).
    std::string reason;
    // The reader message code (decode/reader_messages.h) the read ended with; 0 for none.
    int messageCode = 0;
    // What the read raised, in order; an error, if any, is the last.
    std::vector<RaisedMessage> messages;
    // What the file records of how to turn the picture (the Exif orientation, 1 to 8; 0 when
    // it records none) and its embedded ICC colour profile (empty when none). Handed on, not
    // applied.
    int orientation = 0;
    std::vector<std::uint8_t> colourProfile;

    bool HoldsPicture() const { return outcome == Outcome::Picture; }
};

using PictureReader = ReadResult (*)(ByteSource& source, PictureTarget& target);

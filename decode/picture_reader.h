// A picture reader: a function from a byte source (a file or bytes in memory) and a target
// picture to a result. It never paints, shows no box and touches no global; the program's
// load (decode/kind_loaders.cpp) wires the result to the surface, the pane, the boxes and
// ReportFlag. A reader is one file pair in its room of decode/ and one row of the kind table.
#pragma once

#include "decode/byte_source.h"
#include "decode/picture_target.h"

#include <string>

struct ReadResult {
    enum class Outcome {
        Picture, // the target holds the picture, or the part of it the file held
        Refused, // the target holds none
    };
    Outcome outcome = Outcome::Refused;
    // Why there is no picture, or why the picture is not whole, in words, for the load's
    // failure reason; empty when it is whole, or when the target refused the picture's size,
    // which it tells itself.
    std::string reason;
    // The reader message code (decode/reader_messages.h) the read ended with; 0 for none.
    int messageCode = 0;

    bool HoldsPicture() const { return outcome == Outcome::Picture; }
};

using PictureReader = ReadResult (*)(ByteSource& source, PictureTarget& target);

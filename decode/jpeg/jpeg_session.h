// One decode of a JPEG file, or of JPEG bytes in memory, through the library, whoever runs
// it: the view's decoder (the view pane, picture windows, the slideshow), the thumbnail
// update's workers and the reader on bytes. Sessions differ in their error manager's
// routines, their options and where their rows go.
#pragma once

#include "decode/byte_source.h"
#include "decode/colour_transform.h"
#include "decode/jpeg/jpeg_errors.h"
#include "decode/row_bands.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <vector>

// Where a session's rows go: row r (0 = top) at bits + stride x (height - 1 - r).
struct JpegRows {
    std::uint8_t* bits; // null: the rows are decoded and dropped
    std::uint64_t stride;
    std::int32_t height;
    bool indices;  // one byte a pixel, the library's samples as they are
    bool flipped;  // row r goes to row height - 1 - r
    bool mirrored; // each row is put right to left
};

struct JpegSession {
    LibraryErrors errors; // set up by the session's owner before it opens
    jpeg_decompress_struct object;
    jpeg_progress_mgr progress;       // the limit on scans
    bool created;                     // object holds a decompressor to destroy
    std::unique_ptr<ByteSource> file; // the file the session opened, null when none
    ByteSource* input;                // what the session reads: its file or the caller's bytes
    JSAMPARRAY rowBuffer;             // one decoded row, in the library's image pool
    std::int32_t row;                 // rows decoded so far
    JpegRows rows;
    bool paletted; // the rows take 8-bit colour indices or grey levels (set by the options)
    void (*options)(JpegSession&); // applied once the header is read
    const std::atomic<bool>* stop; // read before each row of ReadJpegRows; null for none
    // What the file's markers record, read with its header (decode/jpeg/jpeg_markers.h).
    int orientation;
    std::vector<std::uint8_t> profile;
    // Converts each true-colour row as it is decoded; null for none.
    std::shared_ptr<const ColourTransform> rowColours;
    // Given every decoded row, and the rows of a sideways turn to place; null for none.
    RowBands* bands;
};

// Runs step through RunLibraryStep with the error exit of s: false when a fatal library error
// left it. Step and what it calls must own nothing that needs unwinding, keeping their state
// in s.
bool RunJpegStep(JpegSession& s, void (*step)(JpegSession&));

// Each returns false when a fatal library error left the call; the session is then
// abandoned where it stands and must only be closed.

// Opens path, creates the decompressor and reads the header. False as well (without an error)
// when the file cannot be opened.
bool OpenJpegSession(JpegSession& s, const char* path);
// The same on the caller's source, from its position; it must stay open until the session
// is closed, which leaves it open.
bool OpenJpegSession(JpegSession& s, ByteSource& source);
// Applies options to the object and starts decompressing; allocates the row buffer.
bool StartJpegSession(JpegSession& s, void (*options)(JpegSession&));
// Decodes every remaining row into s.rows, until the last or s.stop.
bool ReadJpegRows(JpegSession& s);
bool FinishJpegSession(JpegSession& s);

// Decodes one row into s.rows; only inside a step.
void ReadJpegRow(JpegSession& s);

// Gives up an unfinished decode.
void AbortJpegSession(JpegSession& s);
// Destroys the object and closes the file the session opened.
void CloseJpegSession(JpegSession& s);

// The library's two error managers: DecodeErrors for the decompressor, ReaderErrors for the
// compression objects the GIF, Targa and PPM readers run under. Both show the library's
// messages as "JPEG Error" boxes, only while ReportFlag is set, and neither ever exits.
#pragma once

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

struct LibraryErrors {
    jpeg_error_mgr manager;
    // Where the error exit leaves the library call: the buffer of the one C-style function
    // that is inside the library at the moment, null when none is.
    std::jmp_buf* restart;
};

extern LibraryErrors DecodeErrors;
extern LibraryErrors ReaderErrors;

// The standard manager at trace level 0 with our message routine and error exit.
void SetUpDecodeErrors();
// As above, with the readers' add-on codes 1000 to 1057 (which have no texts of their own);
// its exit also marks the decode as stopped.
void SetUpReaderErrors();

// The replaced output_message. A decode thread shows the box at once and waits for it; on the
// interface thread the messages are held until ShowPendingLibraryMessage, so that no message
// loop runs inside a library call.
void ShowLibraryMessage(j_common_ptr object);
// Shows the held messages, if any, and forgets them. Called once the library call is left.
void ShowPendingLibraryMessage();

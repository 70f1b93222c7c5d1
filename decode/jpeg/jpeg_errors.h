// The library's error managers: the view's decoder's, and what it shares with ReaderErrors
// (decode/reader_errors.h), which the picture readers run under. Both show the library's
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

// The standard manager at trace level 0 with our message routine and the given error exit.
void SetUpLibraryErrors(LibraryErrors& errors, void (*errorExit)(j_common_ptr));
// The view's decoder's: its error exit notes the failure and, on a decode thread, ends the
// decode as after a stop request.
void SetUpDecodeErrors(LibraryErrors& errors);

// Leaves the library call through the restart buffer of the manager of object.
[[noreturn]] void LeaveLibraryCall(j_common_ptr object);

// The pending message of object, formatted, noted as the reason the load failed.
void NoteLibraryFailure(j_common_ptr object);

// The replaced output_message; nothing is shown while the load is quiet (LoadIsQuiet). A decode
// thread shows the box at once and waits for it; on the interface thread the messages are held
// until ShowPendingLibraryMessage, so that no message loop runs inside a library call.
void ShowLibraryMessage(j_common_ptr object);
// Shows the held messages, if any, and forgets them. Called once the library call is left.
void ShowPendingLibraryMessage();

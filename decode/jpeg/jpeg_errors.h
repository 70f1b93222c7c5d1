// The library's error managers: the view's decoder's, and what it shares with ReaderErrors
// (decode/reader_errors.h), which the conversion's compressor runs under and the readers'
// messages are told through. Both show the library's messages as "JPEG Error" boxes, only
// while ReportFlag is set, and neither ever exits: a fatal error leaves the library call for
// RunLibraryStep.
#pragma once

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

struct LibraryErrors {
    jpeg_error_mgr manager;
    // Where the error exit leaves the library call: the buffer of the RunLibraryStep that is
    // inside the library at the moment, null when none is.
    std::jmp_buf* restart;
};

// The standard manager at trace level 0 with our message routine and the given error exit.
void SetUpLibraryErrors(LibraryErrors& errors, void (*errorExit)(j_common_ptr));
// The view's decoder's: its error exit notes the failure and, on a decode thread, ends the
// decode as after a stop request.
void SetUpDecodeErrors(LibraryErrors& errors);

// Runs step(context) with the error exit of errors leading back here: false when a fatal
// library error left it. The only function that sets a restart buffer; step and what it calls
// must own nothing that needs unwinding, keeping their state in context, and no exception may
// leave step.
bool RunLibraryStep(LibraryErrors& errors, void (*step)(void*), void* context);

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

// The error manager the picture readers run under, and how a reader raises its messages
// (decode/reader_messages.h) the way the library's macros do. A reader runs its work as steps
// inside RunReaderStep; an error leaves the step at once and the reader carries on after it,
// in its own frame, with what the step had done.
#pragma once

#include "decode/jpeg/jpeg_errors.h"
#include "decode/picture_reader.h"
#include "decode/reader_messages.h"

#include <initializer_list>
#include <vector>

// The library's standard manager with the readers' texts for codes 1000 to 1057. Compression
// objects of a conversion take &ReaderErrors.manager as their err; a reader with buffers of
// its own raises through it without one.
extern LibraryErrors ReaderErrors;

// Sets ReaderErrors up afresh for one read or conversion. Its error exit shows the message
// (while ReportFlag is set), notes it as the load's failure, clears BlitBusy, sets
// DecodeControl to StopRequested and leaves the step.
void SetUpReaderErrors();

// Runs step with ReaderErrors' exit leading back here; false when an error ended it. The
// frames the exit leaves must own nothing that needs unwinding: keep the read's state in its
// file's state, not in locals with destructors. Once out of its last step the reader shows
// the held messages (ShowPendingLibraryMessage).
bool RunReaderStep(void (*step)());

// Raise code with values for its text's parameters, in order (at most 8). An error ends the
// step; a warning is shown when it is the picture's first; a trace (level 1) never is.
[[noreturn]] void ReaderError(int code, std::initializer_list<int> values = {});
void ReaderWarning(int code, std::initializer_list<int> values = {});
void ReaderTrace(int code, std::initializer_list<int> values = {});

// What a picture reader's read raised (ReadResult::messages), told through a fresh ReaderErrors
// as if raised in that order: the first warning of each part held for its box, traces never
// shown, an error treated as the error exit treats it without leaving anything. Nothing at all
// for no messages.
void TellReaderMessages(const std::vector<RaisedMessage>& messages);

// The error manager the conversion's compressor runs under, and how the messages the picture
// readers raised (decode/reader_messages.h) are told through it, as the library's own are.
#pragma once

#include "decode/jpeg/jpeg_errors.h"
#include "decode/picture_reader.h"
#include "decode/reader_messages.h"

#include <vector>

// The library's standard manager with the readers' texts for codes 1000 to 1057. Compression
// objects of a conversion take &ReaderErrors.manager as their err and run their library calls
// through RunLibraryStep with it.
extern LibraryErrors ReaderErrors;

// Sets ReaderErrors up afresh for one read or conversion. Its error exit shows the message
// (while ReportFlag is set), notes it as the load's failure, clears BlitBusy, sets
// DecodeControl to StopRequested and leaves the library call.
void SetUpReaderErrors();

// What a picture reader's read raised (ReadResult::messages), told through a fresh ReaderErrors
// as if raised in that order: the first warning of each part held for its box, traces never
// shown, an error treated as the error exit treats it without leaving anything. Nothing at all
// for no messages.
void TellReaderMessages(const std::vector<RaisedMessage>& messages);

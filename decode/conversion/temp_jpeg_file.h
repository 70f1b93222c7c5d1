// The temporary JPEG file that Targa and PPM pictures are converted into, TempJpegPath in the
// user's private temporary directory: made afresh by each conversion, removed when the
// program ends.
#pragma once

#include <cstdio>

// Removes the previous conversion's file and creates a new, empty one, open for writing. Null
// when the private temporary directory cannot be confirmed (TempJpegPath must lie in it) or
// the file cannot be made. Never writes through a link or into a file someone else made.
std::FILE* CreateTempJpeg();

// Removes the file this run made, if it is still there.
void RemoveTempJpeg();

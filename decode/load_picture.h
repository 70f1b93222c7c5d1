// The one way the program asks for an entry's picture.
#pragma once

#include <cstdint>

// Identifies the entry's file afresh (storing its Kind), stops a background decode and hands
// the file to the reader of its kind. displayNow: draw into the view pane while loading;
// otherwise only fill the surface. True when the surface then holds the entry's picture
// (complete when displayNow is clear; with it set a JPEG may still be decoding).
bool LoadPicture(std::int32_t index, bool displayNow);

// The GIF reader: the first image of a GIF file into an 8-bit surface with the file's
// colours as its palette.
#pragma once

// Draws into the view pane when displayNow is set.
void ReadGif(const char* path, bool displayNow);

// The start both decode paths share, on the interface thread.
#pragma once

// Opens path, reads its header, applies options and starts decompressing, then sets the
// surface header up and places the picture in the pane. False, with the surface emptied and
// nothing left open, when the file cannot be opened or the restart's reload skips it. A fatal
// library error abandons the decode (AbandonJpegDecode).
bool OpenJpegPicture(const char* path, void (*options)());

// Releases the decoder and its file and empties the surface header, placing no picture in the
// pane: a repaint then shows the empty pane and the title no size.
void LeaveNoJpegPicture();

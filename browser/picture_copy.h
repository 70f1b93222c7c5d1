// The copy of the display surface that a picture window shows, held in its entry's fields
// (PicWidth, PicHeight, PicBitmap, PicDC, PicOldBitmap) while the window exists.
#pragma once

#include "catalog/file_entry.h"

// The surface's picture from its top-left corner, width x height pixels, into a bitmap like
// the surface's and a memory context of its own; reduced, the whole picture reduced to that
// size instead, filtered by area. False when either cannot be made; what was made is still in
// the fields, for ReleasePictureCopy.
bool TakePictureCopy(FileEntry& entry, int width, int height, bool reduced);

// Puts back the context's first bitmap, deletes the copy and its context, and clears the
// fields and PicWindow: the entry can open a window again.
void ReleasePictureCopy(FileEntry& entry);

// One block copy of the whole copy to (0, 0) of dc.
void PaintPictureCopy(const FileEntry& entry, HDC dc);

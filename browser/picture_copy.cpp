/*
 * Copies the display surface into a bitmap and memory context stored in a FileEntry, paints from
 * them and frees them. TakePictureCopy must have succeeded before PaintPictureCopy is used, and
 * ReleasePictureCopy ends the copy's life, even a half-made one.
 */
#include "browser/picture_copy.h"

#include "decode/surface/display_surface.h"
#include "state/view_drawing.h"

bool TakePictureCopy(FileEntry& entry, int width, int height, bool reduced) {
    entry.PicWidth = width;
    entry.PicHeight = height;
    entry.PicBitmap = CreateCompatibleBitmap(SurfaceContext(), width, height);
    entry.PicDC = CreateCompatibleDC(SurfaceContext());
    if (!entry.PicBitmap || !entry.PicDC)
        return false;
    // The context's first bitmap is kept because ReleasePictureCopy must select it again before
    // deleting the copy.
    entry.PicOldBitmap = SelectObject(entry.PicDC, entry.PicBitmap);
    if (!reduced) {
        BitBlt(entry.PicDC, 0, 0, width, height, SurfaceContext(), 0, 0, SRCCOPY);
        return true;
    }
    SetStretchBltMode(entry.PicDC, HALFTONE);
    StretchBlt(entry.PicDC, 0, 0, width, height, SurfaceContext(), 0, 0, Surface.header.biWidth,
               Surface.header.biHeight, SRCCOPY);
    return true;
}

void ReleasePictureCopy(FileEntry& entry) {
    // GDI does not delete a bitmap still selected into a context, so it is swapped out first.
    if (entry.PicDC && entry.PicOldBitmap)
        SelectObject(entry.PicDC, entry.PicOldBitmap);
    if (entry.PicBitmap)
        DeleteObject(entry.PicBitmap);
    if (entry.PicDC)
        DeleteDC(entry.PicDC);
    // Cleared handles make a second release do nothing.
    entry.PicWidth = 0;
    entry.PicHeight = 0;
    entry.PicWindow = nullptr;
    entry.PicBitmap = nullptr;
    entry.PicDC = nullptr;
    entry.PicOldBitmap = nullptr;
}

void PaintPictureCopy(const FileEntry& entry, HDC dc) {
    BitBlt(dc, 0, 0, entry.PicWidth, entry.PicHeight, entry.PicDC, 0, 0, SRCCOPY);
}

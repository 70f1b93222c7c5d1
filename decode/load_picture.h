// The one way the program asks for an entry's picture.
#pragma once

#include "catalog/file_entry.h"
#include "decode/decode_apart.h"

#include <cstdint>

// The entry's kind as its file's bytes say now, stored in its Kind, as every load finds it
// first.
std::int32_t IdentifyEntry(FileEntry& entry);

// Identifies the entry's file afresh (storing its Kind), stops a background decode and hands
// the file to the reader of its kind. displayNow: draw into the view pane while loading;
// otherwise only fill the surface. True when the surface then holds the entry's picture
// (complete when displayNow is clear; with it set a JPEG may still be decoding).
bool LoadPicture(std::int32_t index, bool displayNow);

// LoadPicture(index, false) for an entry whose file another thread has decoded (DecodeApart):
// when the entry is of the decoded kind still, the decoded picture is its picture, held beside the
// surface (HeldPicture) instead of decoding the file again; otherwise, or without a picture in
// decoded, the entry loads as usual. decoded is empty afterwards.
bool LoadDecodedPicture(std::int32_t index, DecodedPicture& decoded);

// LoadPicture(index, true) for an entry whose picture another thread has decoded at the size
// the view pane shows it: when the entry is of the decoded kind still, the surface takes the
// picture at once (a reduced one as the view's reduced decode leaves it) and is placed, and
// the answer is true; the caller paints it. Otherwise the entry loads as usual, drawing, and
// the answer is false. decoded is empty afterwards.
bool LoadDecodedPictureNow(std::int32_t index, DecodedPicture& decoded);

// The picture the last LoadDecodedPicture holds; null when none.
const DecodedPicture* HeldPicture();

// The surface takes the held picture, as if LoadDecodedPicture had put it there at once; one
// decoded reduced is let go and leaves the surface empty.
// Every other load does this first, and a caller of LoadDecodedPicture once its last load is
// done, so that whatever reads the surface finds what loading each picture into it leaves.
void SettleHeldPicture();

// LoadPicture with displayNow clear into a surface emptied first, for callers that copy the
// picture (picture windows, the slideshow); true when the surface then holds a picture, the
// entry's own. False when the load left none: a file that shows nothing or no longer opens,
// a kind without a reader, a refused file. Unlike LoadPicture's answer, it is true for the
// kinds whose readers always draw or convert (PCX, Targa, PPM), and a kind without a reader
// cannot leave the previous picture to be taken for this one.
bool LoadPictureToCopy(std::int32_t index);

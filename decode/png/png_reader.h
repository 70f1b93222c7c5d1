// The PNG reader: a PNG file through the PNG library into a picture. A palette file of at
// most 236 colours without transparency becomes an 8-bit picture with those colours as its
// palette; any other file a 24-bit one, grey as grey, 16-bit samples rounded to 8 bits and
// alpha composited over the pane's grey. The samples are shown as stored: gamma, sRGB and
// chromaticity chunks change nothing. An animated file shows its default image.
#pragma once

#include "decode/picture_reader.h"
#include "decode/png/png_text.h"

#include <vector>

// A file refused gives no picture and the reason in words; a damaged one (a bad checksum,
// compressed data or filter) is refused, even past its last row. A file that ends early keeps
// the rows it held, with the reason: all of them when it ends after its last, else only when
// it is not interlaced, the others as the new picture holds them.
// The result carries the eXIf chunk's orientation and the iCCP chunk's profile. It raises no
// message.
ReadResult ReadPng(ByteSource& source, PictureTarget& target);

// ReadPng, and the file's text chunks in text, those after the image too when it is whole.
ReadResult ReadPngWithText(ByteSource& source, PictureTarget& target, std::vector<PngText>* text);

// The sizes of the pictures the library would decode for a HEIF file, read from the coded
// streams' own headers and the grid and overlay descriptions. The library checks only each
// item's declared size ('ispe'), then decodes a stream at the size the stream itself declares
// and a grid or overlay at the size its description gives, so a file of a few bytes could
// otherwise make it decode gigabytes.
#pragma once

#include "decode/heif/heif_stream_headers.h"

// False, with the first size the display surface could not hold in *tooLarge, when a coded
// stream (an HEVC sequence parameter set in an 'hvcC' box or an HEVC item's data, an AV1
// sequence header in an 'av1C' box or an AV1 item's data), a grid or an overlay declares one;
// false too, tooLarge 0 x 0, when the items' data add up to more than twice the file. True
// otherwise: what the file holds beyond that (an item whose data lies past its end, a grid too
// short to describe itself) is for the library to judge, and to refuse.
bool CodedSizesFit(Bytes file, CodedSize* tooLarge);

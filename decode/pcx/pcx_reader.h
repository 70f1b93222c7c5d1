// The PCX reader: a run-length encoded PCX file into a picture of 8 bits (colour indices) or
// 24 bits.
#pragma once

#include "decode/picture_reader.h"

// A file it cannot show gives no picture, the reason, and for a file that is not run-length
// encoded the code PcxNotCompressed, whose box the program shows. A file that ends early
// gives the picture as far as it goes, and the reason.
ReadResult ReadPcx(ByteSource& file, PictureTarget& target);

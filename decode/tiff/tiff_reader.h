// The TIFF reader: the first picture (directory) of a TIFF or BigTIFF file, through libtiff,
// into a 24-bit picture, alpha composited over the view pane's grey. Grey and RGB pictures of
// 8 or 16 bits are converted here (16-bit samples rounded); libtiff's colour conversion takes
// the rest. The rows are as stored; the file's orientation and colour profile are handed on
// in the result.
#pragma once

#include "decode/picture_reader.h"

// Refused, with the reason: a file whose first directory libtiff cannot read (a picture of
// no pixels among them), one libtiff has no decoder or colour conversion for (floating-point or
// 32-bit samples, codecs this libtiff lacks, inks other than CMYK, ...), one whose strips or tiles
// would take more than 256 MiB each. Data that fails part way (damaged, or the file ends
// early) leaves the rows before it, with the reason.
ReadResult ReadTiff(ByteSource& source, PictureTarget& target);

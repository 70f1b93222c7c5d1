// The PPM/PGM reader of the conversion into the temporary JPEG file: grey and colour pictures
// as decimal text (P2, P3) or raw bytes (P5, P6), one or two bytes a sample, any maximum
// value up to 65535.
#pragma once

#include "decode/conversion/conversion_input.h"

extern const ConversionInput PpmInput;

// The Targa reader of the conversion into the temporary JPEG file: colour-mapped pictures
// with a 24-bit map, true colour of 15, 16, 24 and 32 bits and grey, each plain or run-length
// coded, stored top-down or bottom-up.
#pragma once

#include "decode/conversion/conversion_input.h"

extern const ConversionInput TargaInput;

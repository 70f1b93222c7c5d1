// The pictures of the corpus tests: binary Netpbm files, as ruvimo-dump and the reference tools
// write them, read as the program shows a picture, and how far two such pictures lie apart.
#pragma once

#include "tests/e2e/screen_image.h"

#include <string>

namespace corpus_pictures {

// A P5 or P6 file (comment lines in its header passed over), or a P7 one of one to four
// channels (grey, grey and alpha, colour, colour and alpha), its samples of up to 16 bits
// rounded to 8, grey made colour and alpha laid over the pane's grey 192 as the program lays
// it. An empty image when it is none of these, or when its samples are not exactly as many
// as its header says.
e2e::Image ShownNetpbm(const std::string& file);

// The largest difference of one channel between two pictures; -1 when their sizes differ.
int LargestDifference(const e2e::Image& a, const e2e::Image& b);

} // namespace corpus_pictures

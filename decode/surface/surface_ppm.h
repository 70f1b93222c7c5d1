// The display surface as a binary PPM picture, for comparing our readers with others.
#pragma once

#include <ostream>

// Writes "P6" with the picture's width and height, then its rows from the top, three bytes
// (red, green, blue) per pixel, whatever the surface's depth (through its colour table). The
// rows are converted a band at a time, so no copy of the whole picture is made. False, with
// nothing written, when the surface holds no picture; false as well when out fails.
bool WriteSurfacePpm(std::ostream& out);

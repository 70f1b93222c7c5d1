// The display surface as a binary PPM picture, for comparing our readers with others.
#pragma once

#include <string>

// "P6" with the picture's width and height, then its rows from the top, three bytes (red,
// green, blue) per pixel; 8-bit surfaces through their colour table. Empty when the surface
// holds no picture.
std::string SurfacePpm();

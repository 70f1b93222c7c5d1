// The 16 VGA colours and the letters the pixel art in this folder draws with.
#pragma once

#include "platform/win32.h"

//  k black      r dark red    g dark green  y dark yellow
//  b dark blue  m dark magenta c dark cyan  l light grey
//  d dark grey  R red          G green       Y yellow
//  B blue       M magenta      C cyan        . white
inline constexpr char kVgaLetters[] = "krgybmcldRGYBMC.";

inline constexpr RGBQUAD kVgaColours[16] = {
    {0, 0, 0, 0},       {0, 0, 128, 0},   {0, 128, 0, 0},   {0, 128, 128, 0},
    {128, 0, 0, 0},     {128, 0, 128, 0}, {128, 128, 0, 0}, {192, 192, 192, 0},
    {128, 128, 128, 0}, {0, 0, 255, 0},   {0, 255, 0, 0},   {0, 255, 255, 0},
    {255, 0, 0, 0},     {255, 0, 255, 0}, {255, 255, 0, 0}, {255, 255, 255, 0},
};

// The palette index of an art letter; anything else is white.
inline int VgaIndex(char letter) {
    for (int i = 0; i < 16; ++i)
        if (kVgaLetters[i] == letter)
            return i;
    return 15;
}

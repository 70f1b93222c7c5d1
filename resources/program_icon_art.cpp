#include "resources/program_icon_art.h"

// Letters as in vga_palette.h; a blank is transparent. A framed landscape: sky, sun, hills; the
// window system scales it for smaller places.
// clang-format off
const char* const kProgramIconLarge[32] = {
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    " kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk ",
    " kllllllllllllllllllllllllllllkd",
    " klCCCCCCCCCCCCCCCCCCCCCCCCCClkd",
    " klCCCCCCCCCCCCCCCCCCCCCCCCCClkd",
    " klCCCCCCCCCCCCCCCCCCCCCCCCCClkd",
    " klCCCCCCCCCCCCCCCCCYYYYYCCCClkd",
    " klCCCCCCCCCCCCCCCCYYYYYYCCCClkd",
    " klCCCCCCCCCCCCCCCCYYYYYYYCCClkd",
    " klCCCCCCCCCCCCCCCCYYYYYYCCCClkd",
    " klcccccccccccccccccYYYYYcccclkd",
    " klcccccccccccccccccccccccccclkd",
    " klccccccccccccccccccccGGGGGGlkd",
    " klccccccccccccccccccGGGGGGGGlkd",
    " klcccccccccccccccccGGGGGGGGGlkd",
    " klcccccccccccccccGGGGGGGGGGGlkd",
    " klccccccggccccccGGGGGGGGGGGGlkd",
    " klcccgggggggggGGGGGGGGGGGGGGlkd",
    " klggggggggggggggGGGGGGGGGGGGlkd",
    " klggggggggggggggggGGGGGGGGGGlkd",
    " klggggggggggggggggggGGGGGGGglkd",
    " klgggggggggggggggggggggggggglkd",
    " klgggggggggggggggggggggggggglkd",
    " kllllllllllllllllllllllllllllkd",
    " kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkd",
    "  dddddddddddddddddddddddddddddd",
    "                                ",
    "                                ",
    "                                ",
};
// clang-format on

// The program icon in its two sizes.
#pragma once

extern const char* const kProgramIconLarge[32];
extern const char* const kProgramIconSmall[16];

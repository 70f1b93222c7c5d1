// The program icon, 32 x 32.
#pragma once

extern const char* const kProgramIconLarge[32];

// Lower-casing as the file list shows names: only the letters A to Z change.
#pragma once

inline void LowerAscii(char* text) {
    for (; *text; ++text)
        if (*text >= 'A' && *text <= 'Z')
            *text = static_cast<char>(*text - 'A' + 'a');
}

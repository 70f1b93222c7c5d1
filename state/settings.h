// The preferences every part of the program reads directly.
#pragma once

#include <cstdint>

// The values of SortMode: the order within each group of the list (parent entry, directories,
// plain files). Any other value only groups.
enum SortMode : std::int32_t {
    SortByName = 0,
    SortByExtension = 1, // then by name
    SortBySize = 2,
    SortByTime = 3,
    SortByKind = 4, // then by name
};

struct Settings {
    std::int32_t DitherMode = 0;
    std::int32_t RateMode = 1;
    std::int32_t SortMode = SortByName;
    std::int32_t PauseLength = 5;
    std::int32_t ConfirmFlag = 0;
    std::int32_t IdentifyFlag = 0;
    std::int32_t DescendFlag = 0;
    std::int32_t FancyUpFlag = 0;
    std::int32_t SlowDctFlag = 0;
    std::int32_t TwoPassFlag = 0;
    std::int32_t RandomFlag = 0;
    std::int32_t MarkedFlag = 0;
    std::int32_t LoopFlag = 0;
};

extern Settings Prefs;

// Read every key of the section Prefs of "ruvimo.ini" (missing keys give the defaults), and
// LastDir into the shell's CurrentDirectory; write them all back.
void LoadSettings();
void SaveSettings();

// The program's behaviours beyond its classic ones, each turned on or off in the Options dialog
// and kept in the section Options of "ruvimo.ini". A behaviour that changes a classic one is
// off by default; one that only adds to it is on.
#pragma once

#include <cstdint>
#include <span>

struct Options {
    std::int32_t TodaysFormats = 1;    // PNG, WebP, TIFF, HEIF and JPEG XL are identified and read
    std::int32_t Trash = 0;            // Delete moves the file to the trash, Ctrl+Z puts it back
    std::int32_t TurnAsRecorded = 1;   // pictures are turned as their files record
    std::int32_t ProfileColours = 1;   // embedded colour profiles are converted to the screen's
    std::int32_t SharedThumbs = 1;     // thumbnail updates use and fill the desktop's shared cache
    std::int32_t FitLarge = 0;         // a picture larger than its pane or screen is shown reduced
    std::int32_t DecodeNeighbours = 0; // the view's next and previous pictures decoded ahead
};

extern Options Opts;

// One option: its key in the section, its check box's caption, its value, whether turning it
// changes what the files of a folder are identified as, and whether it changes how the
// current picture is shown.
struct OptionRow {
    const char* key;
    const char* caption;
    std::int32_t Options::*value;
    bool reidentifies;
    bool reshows;
};

// In the order the dialog lists them.
std::span<const OptionRow> OptionRows();

// Read every key of the section (missing keys give the defaults); write them all back, leaving
// the section's other keys as they are.
void LoadOptions();
void SaveOptions();

/*
 * Holds the options and carries them to and from the INI file through one table. Each row ties a
 * key and a caption to a member of Options, so loading, saving and the dialog all work by walking
 * the rows; an option without a row would be neither stored nor offered.
 */
#include "state/options.h"

#include "platform/win_profile.h"

Options Opts;

namespace {

constexpr const char* kFile = "ruvimo.ini";
constexpr const char* kSection = "Options";

constexpr OptionRow kRows[] = {
    {"TodaysFormats", "Show PNG, WebP, TIFF, HEIF and JPEG XL pictures", &Options::TodaysFormats,
     true, false},
    {"Trash", "Move deleted files to the trash", &Options::Trash, false, false},
    {"TurnAsRecorded", "Turn pictures as their camera recorded", &Options::TurnAsRecorded, false,
     true},
    {"ProfileColours", "Show colours as the picture's profile says", &Options::ProfileColours,
     false, true},
    {"SharedThumbs", "Share thumbnails with other programs", &Options::SharedThumbs, false, false},
    {"FitLarge", "Fit large pictures to the pane and the screen", &Options::FitLarge, false, true},
    {"DecodeNeighbours", "Decode the next and previous pictures ahead", &Options::DecodeNeighbours,
     false, false},
};

} // namespace

std::span<const OptionRow> OptionRows() {
    return kRows;
}

void LoadOptions() {
    // A fresh Options supplies the value for a key missing from the file. Any number but 0 is
    // stored as 1, so an entry of 5 loads as 1 and is saved as "1".
    const Options defaults;
    for (const OptionRow& row : kRows)
        Opts.*row.value = GetPrivateProfileIntA(kSection, row.key, defaults.*row.value, kFile) != 0;
}

void SaveOptions() {
    for (const OptionRow& row : kRows)
        WritePrivateProfileStringA(kSection, row.key, Opts.*row.value ? "1" : "0", kFile);
}

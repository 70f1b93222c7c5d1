/*
 * Loads and saves the preferences through one table that ties each INI key to a member of
 * Settings. Both directions walk that table, saving in its own order, and treat LastDir separately
 * because it is text and lives in Shell. A new numeric preference needs an entry in kKeys and its
 * position in kSaveOrder.
 */
#include "state/settings.h"

#include "state/shell_state.h"

#include <cstddef>
#include <cstdio>
#include <iterator>

Settings Prefs;

namespace {

// A name without a path makes Windows look in its own directory, so changing the current directory
// does not matter.
constexpr const char* kFile = "ruvimo.ini";
constexpr const char* kSection = "Prefs";

struct NumericKey {
    const char* name;
    std::int32_t Settings::*field;
};

// In the order they are loaded.
constexpr NumericKey kKeys[] = {
    {"DitherMode", &Settings::DitherMode},   {"RateMode", &Settings::RateMode},
    {"SortMode", &Settings::SortMode},       {"PauseLength", &Settings::PauseLength},
    {"ConfirmFlag", &Settings::ConfirmFlag}, {"IdentifyFlag", &Settings::IdentifyFlag},
    {"DescendFlag", &Settings::DescendFlag}, {"FancyUpFlag", &Settings::FancyUpFlag},
    {"SlowDctFlag", &Settings::SlowDctFlag}, {"TwoPassFlag", &Settings::TwoPassFlag},
    {"RandomFlag", &Settings::RandomFlag},   {"MarkedFlag", &Settings::MarkedFlag},
    {"LoopFlag", &Settings::LoopFlag},
};

// The order they are saved in, as positions in kKeys: the display rate before the dithering.
constexpr std::size_t kSaveOrder[] = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// Compares the lengths only; a position listed twice would still compile and leave another key
// unsaved.
static_assert(std::size(kSaveOrder) == std::size(kKeys));

// The directory is the last key either way.
constexpr const char* kLastDir = "LastDir";

} // namespace

void LoadSettings() {
    const Settings defaults;
    for (const NumericKey& key : kKeys)
        Prefs.*key.field = static_cast<std::int32_t>(
            GetPrivateProfileIntA(kSection, key.name, defaults.*key.field, kFile));
    GetPrivateProfileStringA(kSection, kLastDir, "c:\\", Shell.CurrentDirectory,
                             sizeof Shell.CurrentDirectory, kFile);
}

void SaveSettings() {
    for (std::size_t position : kSaveOrder) {
        const NumericKey& key = kKeys[position];
        char value[16];
        // Written as unsigned, a value takes at most ten digits, which fit the buffer; -1 would be
        // stored as 4294967295.
        std::snprintf(value, sizeof value, "%u", static_cast<unsigned>(Prefs.*key.field));
        WritePrivateProfileStringA(kSection, key.name, value, kFile);
    }
    WritePrivateProfileStringA(kSection, kLastDir, Shell.CurrentDirectory, kFile);
}

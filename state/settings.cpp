#include "state/settings.h"

#include "state/shell_state.h"

#include <cstdio>

Settings Prefs;

namespace {

constexpr const char* kFile = "ruvimo.ini";
constexpr const char* kSection = "Prefs";

struct NumericKey {
    const char* name;
    std::int32_t Settings::*field;
};

constexpr NumericKey kLoadOrder[] = {
    {"DitherMode", &Settings::DitherMode},   {"RateMode", &Settings::RateMode},
    {"SortMode", &Settings::SortMode},       {"PauseLength", &Settings::PauseLength},
    {"ConfirmFlag", &Settings::ConfirmFlag}, {"IdentifyFlag", &Settings::IdentifyFlag},
    {"DescendFlag", &Settings::DescendFlag}, {"FancyUpFlag", &Settings::FancyUpFlag},
    {"SlowDctFlag", &Settings::SlowDctFlag}, {"TwoPassFlag", &Settings::TwoPassFlag},
    {"RandomFlag", &Settings::RandomFlag},   {"MarkedFlag", &Settings::MarkedFlag},
    {"LoopFlag", &Settings::LoopFlag},
};

// The same keys, with the display rate written before the dithering.
constexpr NumericKey kSaveOrder[] = {
    {"RateMode", &Settings::RateMode},       {"DitherMode", &Settings::DitherMode},
    {"SortMode", &Settings::SortMode},       {"PauseLength", &Settings::PauseLength},
    {"ConfirmFlag", &Settings::ConfirmFlag}, {"IdentifyFlag", &Settings::IdentifyFlag},
    {"DescendFlag", &Settings::DescendFlag}, {"FancyUpFlag", &Settings::FancyUpFlag},
    {"SlowDctFlag", &Settings::SlowDctFlag}, {"TwoPassFlag", &Settings::TwoPassFlag},
    {"RandomFlag", &Settings::RandomFlag},   {"MarkedFlag", &Settings::MarkedFlag},
    {"LoopFlag", &Settings::LoopFlag},
};

} // namespace

void LoadSettings() {
    const Settings defaults;
    for (const NumericKey& key : kLoadOrder)
        Prefs.*key.field = static_cast<std::int32_t>(
            GetPrivateProfileIntA(kSection, key.name, defaults.*key.field, kFile));
    GetPrivateProfileStringA(kSection, "LastDir", "c:\\", Shell.CurrentDirectory,
                             sizeof Shell.CurrentDirectory, kFile);
}

void SaveSettings() {
    for (const NumericKey& key : kSaveOrder) {
        char value[16];
        std::snprintf(value, sizeof value, "%u", static_cast<unsigned>(Prefs.*key.field));
        WritePrivateProfileStringA(kSection, key.name, value, kFile);
    }
    WritePrivateProfileStringA(kSection, "LastDir", Shell.CurrentDirectory, kFile);
}

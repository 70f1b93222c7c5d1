// The control identifiers of the Preferences dialog (110) and the About box (112).
#pragma once

enum PreferencesControl : int {
    IdTwoPass = 1000,
    IdSlowDct = 1001,
    IdFancyUp = 1002,
    IdConfirm = 1010,
    IdIdentify = 1011,
    IdDescend = 1012,
    IdRandom = 1020,
    IdMarked = 1021,
    IdLoop = 1022,
    IdDitherFirst = 1030, // Floyd/Steinberg, ordered, none
    IdDitherLast = 1032,
    IdRateFirst = 1040, // instantaneous, fast, slow
    IdRateLast = 1042,
    IdSortFirst = 1050, // name, extension, size, date, file type, no sort
    IdSortLast = 1055,
    IdPauseBar = 1060,
    IdPauseText = 1070,
};

// The About box's other button is its OK (IDOK).
inline constexpr int IdCatalog = 1100;

// Registers dialogs 110 and 112 with the platform layer.
void RegisterPreferencesDialog();
void RegisterAboutDialog();

// Numbers of the program's resources and menu commands.
#pragma once

inline constexpr int kMainMenu = 104;
inline constexpr int kProgramIcon = 105;
inline constexpr int kKindIconStrip = 109;
inline constexpr int kPreferencesDialog = 110;
inline constexpr int kAboutDialog = 112;
inline constexpr int kOptionsDialog = 113;

enum MenuCommand : int {
    CmdExit = 40001,
    CmdPreferences = 40002,
    CmdHelpContents = 40004,
    CmdAbout = 40006,
    CmdFullThumbUpdate = 40008,
    CmdFastThumbUpdate = 40011,
    CmdStartSlideshow = 40012,
    CmdUnmarkAll = 40013,
    CmdMarkAll = 40014,
    CmdIdentifyAll = 40015,
    CmdOptions = 40016,
};

// Registers the menus, icons and bitmaps with the platform layer; start-up calls it first.
void RegisterResources();

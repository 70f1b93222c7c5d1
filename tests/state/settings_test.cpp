/*
 * Exercises LoadSettings and SaveSettings through the globals Prefs and Shell.CurrentDirectory,
 * with ruvimo.ini in the sandbox's Windows directory as the file between them. The tests put
 * values in memory or text in the file, make the call, then look at the other side. The first two
 * tests fill or wipe the globals before loading, to show that the load really set them.
 */
#include "state/settings.h"
#include "state/shell_state.h"
#include "tests/driver/sandbox.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

class SettingsStore : public testing::Test {
  protected:
    std::string IniPath() const { return sandbox.WindowsDirectory() + "/ruvimo.ini"; }
    testdrv::Sandbox sandbox;
};

TEST_F(SettingsStore, WithoutAFileEveryKeyHasItsDefault) {
    // Values unlike the defaults, so a load that left these fields alone would fail the checks
    // below.
    Prefs.RateMode = 7;
    Prefs.PauseLength = 0;
    Prefs.LoopFlag = 1;
    std::snprintf(Shell.CurrentDirectory, sizeof Shell.CurrentDirectory, "z:\\elsewhere");
    LoadSettings();
    EXPECT_EQ(Prefs.DitherMode, 0);
    EXPECT_EQ(Prefs.RateMode, 1);
    EXPECT_EQ(Prefs.SortMode, 0);
    EXPECT_EQ(Prefs.PauseLength, 5);
    EXPECT_EQ(Prefs.LoopFlag, 0);
    EXPECT_STREQ(Shell.CurrentDirectory, "c:\\");
}

TEST_F(SettingsStore, SavedFileHoldsAllKeysInOrderAndReadsBack) {
    Prefs = Settings{};
    Prefs.DitherMode = 2;
    Prefs.SortMode = 3;
    Prefs.PauseLength = 60;
    Prefs.TwoPassFlag = 1;
    std::string longDir = "c:\\" + std::string(256, 'd');
    std::snprintf(Shell.CurrentDirectory, sizeof Shell.CurrentDirectory, "%s", longDir.c_str());
    // snprintf cuts silently, so this proves that the buffer took the 3 + 256 = 259 characters.
    ASSERT_EQ(std::string(Shell.CurrentDirectory).size(), 259u);
    SaveSettings();

    std::string ini = testdrv::Sandbox::ReadFile(IniPath());
    EXPECT_EQ(ini, "[Prefs]\nRateMode=1\nDitherMode=2\nSortMode=3\nPauseLength=60\nConfirmFlag=0\n"
                   "IdentifyFlag=0\nDescendFlag=0\nFancyUpFlag=0\nSlowDctFlag=0\nTwoPassFlag=1\n"
                   "RandomFlag=0\nMarkedFlag=0\nLoopFlag=0\nLastDir=" +
                       longDir + "\n");

    // Memory is wiped so that the values below can only come from the file.
    Prefs = Settings{};
    Shell.CurrentDirectory[0] = '\0';
    LoadSettings();
    EXPECT_EQ(Prefs.DitherMode, 2);
    EXPECT_EQ(Prefs.SortMode, 3);
    EXPECT_EQ(Prefs.PauseLength, 60);
    EXPECT_EQ(Prefs.TwoPassFlag, 1);
    EXPECT_EQ(Shell.CurrentDirectory, longDir) << "259 characters read back whole";
}

TEST_F(SettingsStore, ValuesAreReadAsTheirLeadingDigitsAndOtherSectionsSurvive) {
    testdrv::Sandbox::WriteFile(IniPath(), "; kept comment\n[Other]\nKey=1\n[Prefs]\nRateMode=abc\n"
                                           "SortMode=4x\nPauseLength=99\n");
    LoadSettings();
    // Text without leading digits gives 0, not RateMode's default of 1; the default is for a
    // missing key.
    EXPECT_EQ(Prefs.RateMode, 0) << "not starting with digits";
    EXPECT_EQ(Prefs.SortMode, 4);
    EXPECT_EQ(Prefs.PauseLength, 99) << "values are not range-checked";
    EXPECT_EQ(Prefs.DitherMode, 0) << "a missing key gives the default";
    SaveSettings();
    std::string ini = testdrv::Sandbox::ReadFile(IniPath());
    // rfind from position 0 tests for a prefix: the comment and the other section keep their place
    // before [Prefs].
    EXPECT_EQ(ini.rfind("; kept comment\n[Other]\nKey=1\n[Prefs]\n", 0), 0u) << ini;
    EXPECT_NE(ini.find("RateMode=0\n"), std::string::npos) << ini;
}

} // namespace

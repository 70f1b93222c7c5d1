// The Options dialog: a box per option showing its value, a click applying it at once (the
// folder identified anew for the formats' option), "OK" writing the section Options and
// leaving its other keys and the other sections alone; defaults for missing keys.
#include "catalog/file_entry.h"
#include "catalog/file_kind.h"
#include "state/options.h"
#include "state/shell_state.h"
#include "tests/program/program_fixture.h"
#include "tests/shell/modal_script.h"

#include <string>

namespace {

constexpr int kOptionsCommand = 40016;
constexpr int kFormatsBox = 1200; // the first row
constexpr int kTrashBox = 1201;

class OptionsDialog : public ProgramTest {
  protected:
    void WriteIni(const std::string& text) {
        testdrv::Sandbox::WriteFile(sandbox.WindowsDirectory() + "/ruvimo.ini", text);
    }
    std::string Ini() const {
        return testdrv::Sandbox::ReadFile(sandbox.WindowsDirectory() + "/ruvimo.ini");
    }
    static std::int32_t KindOf(const char* name) {
        for (int i = 0; i < Table.Count; ++i)
            if (std::string(Table.storage[i].Name) == name)
                return Table.storage[i].Kind;
        return -1;
    }
};

TEST_F(OptionsDialog, TurningFormatsOffIdentifiesTheFolderAnewAndOkSavesOnlyItsKey) {
    WriteIni("[Prefs]\nIdentifyFlag=1\n[Options]\nTodaysFormats=1\nLaterOption=7\n");
    testdrv::Sandbox::WriteFile(sandbox.Home() + "/shot.png",
                                std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16));
    Start();
    ASSERT_EQ(KindOf("shot.png"), KindPng);
    bool checkedOnOpening = false;
    std::string caption;
    std::int32_t kindAfterClick = -1;
    shelltest::RunDialogCommand(
        kOptionsCommand, {
                             [&](HWND d) {
                                 char text[80] = {};
                                 GetWindowTextA(GetDlgItem(d, kFormatsBox), text, sizeof text);
                                 caption = text;
                                 checkedOnOpening =
                                     IsDlgButtonChecked(d, kFormatsBox) == BST_CHECKED;
                                 testdrv::Click(GetDlgItem(d, kFormatsBox), 5, 5);
                             },
                             [&](HWND d) {
                                 kindAfterClick = KindOf("shot.png");
                                 EXPECT_EQ(IsDlgButtonChecked(d, kFormatsBox), BST_UNCHECKED);
                                 testdrv::Click(GetDlgItem(d, IDOK), 5, 5);
                             },
                         });
    EXPECT_EQ(caption, "Show PNG, WebP, TIFF, HEIF and JPEG XL pictures");
    EXPECT_TRUE(checkedOnOpening);
    EXPECT_EQ(kindAfterClick, KindUnknown) << "in force before OK";
    const std::string ini = Ini();
    EXPECT_NE(ini.find("TodaysFormats=0"), std::string::npos) << ini;
    EXPECT_NE(ini.find("LaterOption=7"), std::string::npos) << ini;
    EXPECT_NE(ini.find("IdentifyFlag=1"), std::string::npos) << ini;
}

TEST_F(OptionsDialog, MissingKeysTakeTheirDefaultsAndExitWritesTheSection) {
    WriteIni("[Options]\nTodaysFormats=0\n");
    Start();
    EXPECT_EQ(Opts.TodaysFormats, 0);
    DestroyWindow(Shell.MainWindow);
    testdrv::Pump();
    WriteIni("[Prefs]\nSortMode=1\n");
    Start();
    EXPECT_EQ(Opts.TodaysFormats, 1);
    SendMessageA(Shell.MainWindow, WM_COMMAND, 40001, 0); // File > Exit
    testdrv::Pump();
    EXPECT_NE(Ini().find("[Options]"), std::string::npos);
    EXPECT_NE(Ini().find("TodaysFormats=1"), std::string::npos);
}

TEST_F(OptionsDialog, TheTrashIsOffUntilItsBoxIsClicked) {
    Start();
    EXPECT_EQ(Opts.Trash, 0);
    std::string caption;
    shelltest::RunDialogCommand(kOptionsCommand,
                                {
                                    [&](HWND d) {
                                        char text[80] = {};
                                        GetWindowTextA(GetDlgItem(d, kTrashBox), text, sizeof text);
                                        caption = text;
                                        EXPECT_EQ(IsDlgButtonChecked(d, kTrashBox), BST_UNCHECKED);
                                        testdrv::Click(GetDlgItem(d, kTrashBox), 5, 5);
                                    },
                                    [&](HWND d) { testdrv::Click(GetDlgItem(d, IDOK), 5, 5); },
                                });
    EXPECT_EQ(caption, "Move deleted files to the trash");
    EXPECT_EQ(Opts.Trash, 1);
    EXPECT_NE(Ini().find("Trash=1"), std::string::npos) << Ini();
}

} // namespace

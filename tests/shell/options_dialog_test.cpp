// The Options dialog: a box per option showing its value, a click applying it at once (the
// folder identified anew for the formats' option), "OK" writing the section Options and
// leaving its other keys and the other sections alone; defaults for missing keys.
#include "browser/selection.h"
#include "browser/title.h"
#include "catalog/file_entry.h"
#include "catalog/file_kind.h"
#include "decode/jpeg/decode_control.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_bitmap.h"
#include "state/options.h"
#include "state/shell_state.h"
#include "tests/decode/surface_fixture.h"
#include "tests/program/program_fixture.h"
#include "tests/shell/modal_script.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

constexpr int kOptionsCommand = 40016;
// The boxes' control numbers run on by one per row of the dialog.
constexpr int kFormatsBox = 1200; // the first row
constexpr int kTrashBox = 1201;
constexpr int kTurnBox = 1202;
constexpr int kProfileBox = 1203;

// What the pane shows once its decode has ended: the title and the surface's pixels.
struct Picture {
    std::string title;
    std::string pixels;
};

class OptionsDialog : public ProgramTest {
  protected:
    // Replaces the whole file. Call it before Start() for the program to start with these values.
    void WriteIni(const std::string& text) {
        testdrv::Sandbox::WriteFile(sandbox.WindowsDirectory() + "/ruvimo.ini", text);
    }
    std::string Ini() const {
        return testdrv::Sandbox::ReadFile(sandbox.WindowsDirectory() + "/ruvimo.ini");
    }
    // Gives -1 for a name that is not in the table, so that storage is not indexed with a negative
    // number.
    static std::int32_t KindOf(const char* name) {
        const int i = surface_test::EntryNamed(name);
        return i < 0 ? -1 : Table.storage[i].Kind;
    }
    static Picture Shown() {
        // The surface may be read only once the decode is idle. The loop sleeps without
        // dispatching messages, so the decode has to end without this thread's help.
        while (DecodeControl != Idle)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Called directly, so the title read below belongs to the picture just decoded.
        UpdateTitle();
        char title[512] = {};
        GetWindowTextA(Shell.MainWindow, title, sizeof title);
        const BITMAPINFOHEADER& h = Surface.header;
        // Counts whole rows at their stride rather than their visible pixels. The height must be
        // positive, as the cast would turn a negative one into a huge size.
        const auto bytes = static_cast<std::size_t>(SurfaceStride(h.biWidth, h.biBitCount)) *
                           static_cast<std::size_t>(h.biHeight);
        // Copies the pixels with an explicit length: they may hold zero bytes, and the next decode
        // changes the surface.
        return {title, std::string(reinterpret_cast<const char*>(Surface.bits), bytes)};
    }
    // What the pane shows after the box is clicked in the dialog.
    Picture ShownAfterClicking(int box) {
        // The steps fill this local by reference; it outlives them because RunDialogCommand
        // returns only after the command has.
        Picture shown;
        shelltest::RunDialogCommand(kOptionsCommand,
                                    {
                                        [&](HWND d) { testdrv::Click(GetDlgItem(d, box), 5, 5); },
                                        [&](HWND d) {
                                            // Taken while the dialog is still open, before "OK" is
                                            // clicked, so the picture shows the effect of the
                                            // box's click alone.
                                            shown = Shown();
                                            testdrv::Click(GetDlgItem(d, IDOK), 5, 5);
                                        },
                                    });
        return shown;
    }
};

TEST_F(OptionsDialog, TurningFormatsOffIdentifiesTheFolderAnewAndOkSavesOnlyItsKey) {
    // Three kinds of key: one in another section, the option itself, and one in the same section
    // that the dialog has no box for. Only the second may change.
    WriteIni("[Prefs]\nIdentifyFlag=1\n[Options]\nTodaysFormats=1\nLaterOption=7\n");
    // The length is given because the literal holds zero bytes, which would otherwise end the
    // string early. The 16 bytes are the 8 of the PNG signature, 4 of the chunk length and 4 of
    // the chunk name: enough to be identified, with no picture behind them.
    testdrv::Sandbox::WriteFile(sandbox.Home() + "/shot.png",
                                std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16));
    Start();
    // Without this the later change to KindUnknown would prove nothing.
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
                                 // Read before the click below changes it; the click's outcome is
                                 // looked at in the next step, when the loop has dispatched what
                                 // it queued.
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
    // Starts with the value that is not the default. Opts is still in memory at the second start
    // in this process, so the 1 expected there cannot be a leftover.
    WriteIni("[Options]\nTodaysFormats=0\n");
    Start();
    EXPECT_EQ(Opts.TodaysFormats, 0);
    DestroyWindow(Shell.MainWindow);
    testdrv::Pump();
    // Written after the first window has gone, so that nothing saved at its end reaches the second
    // start.
    WriteIni("[Prefs]\nSortMode=1\n");
    Start();
    EXPECT_EQ(Opts.TodaysFormats, 1);
    SendMessageA(Shell.MainWindow, WM_COMMAND, 40001, 0); // File > Exit
    testdrv::Pump();
    // The file written above had no such section, so finding it shows that the exit added it.
    EXPECT_NE(Ini().find("[Options]"), std::string::npos);
    EXPECT_NE(Ini().find("TodaysFormats=1"), std::string::npos);
}

TEST_F(OptionsDialog, TheTrashIsOffUntilItsBoxIsClicked) {
    Start();
    // The test writes no settings file, so this is the default.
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
    // The option must have changed both in memory and in the file.
    EXPECT_EQ(Opts.Trash, 1);
    EXPECT_NE(Ini().find("Trash=1"), std::string::npos) << Ini();
}

// A photo stored 450 x 600 whose Exif block turns it a quarter and whose profile is not sRGB:
// the picture on screen follows each click at once, without another walk to it.
TEST_F(OptionsDialog, TurningAndColourOptionsShowTheCurrentPictureAgainAtOnce) {
    std::filesystem::copy_file(std::string(RUVIMO_CORPUS_DIR) +
                                   "/jpeg-orientation/exif-samples/landscape_8.jpg",
                               sandbox.Home() + "/landscape.jpg");
    Start();
    // EntryNamed gives a negative number for a missing name, which must not reach SelectEntry.
    ASSERT_GE(surface_test::EntryNamed("landscape.jpg"), 0);
    SelectEntry(surface_test::EntryNamed("landscape.jpg"));
    testdrv::Pump();
    // The reference for the comparisons below: with both options at their defaults the picture is
    // turned, 600 x 450 instead of the stored 450 x 600.
    const Picture first = Shown();
    ASSERT_NE(first.title.find("Size: 600 X 450"), std::string::npos) << first.title;
    // Each box is clicked twice, off and on again, so every call depends on the state the one
    // before left. Turning is back on before the profile box is clicked, so the last two pictures
    // differ from the first by the colours at most.
    const Picture asStored = ShownAfterClicking(kTurnBox);
    const Picture turned = ShownAfterClicking(kTurnBox);
    const Picture unconverted = ShownAfterClicking(kProfileBox);
    const Picture converted = ShownAfterClicking(kProfileBox);
    EXPECT_NE(asStored.title.find("Size: 450 X 600"), std::string::npos) << asStored.title;
    EXPECT_NE(turned.title.find("Size: 600 X 450"), std::string::npos) << turned.title;
    // Compared inside EXPECT_TRUE, as EXPECT_NE and EXPECT_EQ would print both strings on failure,
    // here the pixels of 600 x 450 pictures.
    EXPECT_TRUE(unconverted.pixels != first.pixels) << "shown as stored";
    EXPECT_TRUE(converted.pixels == first.pixels) << "converted again";
}

} // namespace

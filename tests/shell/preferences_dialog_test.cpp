// The Preferences dialog: what it shows on opening, the settings each click changes at once,
// the pause scroll bar and the number beside it, the re-sort behind it, Escape, and "OK"
// writing the INI file.
#include "catalog/directory_scan.h"
#include "catalog/file_entry.h"
#include "platform/qt/qt_control_widget.h"
#include "resources/dialog_ids.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "tests/driver/scroll_bar_parts.h"
#include "tests/program/program_fixture.h"
#include "tests/shell/modal_script.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <cstring>

namespace {

constexpr int kPreferencesCommand = 40002;

// Ties a check box to the setting it shows. The pointer to member lets one loop read or change any
// of the flags, as in Prefs.*box.flag.
struct FlagBox {
    int id;
    std::int32_t Settings::*flag;
};

const FlagBox kFlagBoxes[] = {
    {IdTwoPass, &Settings::TwoPassFlag},   {IdSlowDct, &Settings::SlowDctFlag},
    {IdFancyUp, &Settings::FancyUpFlag},   {IdConfirm, &Settings::ConfirmFlag},
    {IdIdentify, &Settings::IdentifyFlag}, {IdDescend, &Settings::DescendFlag},
    {IdRandom, &Settings::RandomFlag},     {IdMarked, &Settings::MarkedFlag},
    {IdLoop, &Settings::LoopFlag},
};

std::string ItemText(HWND dialog, int id) {
    char text[64] = {};
    GetWindowTextA(GetDlgItem(dialog, id), text, sizeof text);
    return text;
}

bool Checked(HWND dialog, int id) {
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

// Goes through the ids from first to last, both included, and returns the checked ones. A list
// rather than one id lets a test tell no button, one button and several apart.
std::vector<int> CheckedIn(HWND dialog, int first, int last) {
    std::vector<int> out;
    for (int id = first; id <= last; ++id)
        if (Checked(dialog, id))
            out.push_back(id);
    return out;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < Table.Count; ++i)
        names.push_back(Table.storage[i].Name);
    return names;
}

// Mouse input on the pause scroll bar's Qt widget, at the middle of one of its parts.
class PauseBar {
  public:
    // Borrows the Qt widget behind the dialog's control. The steps build a PauseBar when they need
    // one and do not keep it.
    explicit PauseBar(HWND dialog)
        : widget_(platform::qt::ControlWidget<QScrollBar>(GetDlgItem(dialog, IdPauseBar))) {
        EXPECT_NE(widget_, nullptr);
    }

    // Measured at the time of the call, so for the slider it gives the place of the thumb at its
    // present position.
    QPoint Centre(QStyle::SubControl part) const {
        return testdrv::ScrollBarPartCentre(widget_, part);
    }

    // buttons is the state once the event has happened: the left button for a press or a drag,
    // none for a release.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) const {
        QMouseEvent e(type, QPointF(at), QPointF(widget_->mapToGlobal(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
        // sendEvent delivers before it returns, so an event on the stack is enough and the bar has
        // reacted by the next line.
        QCoreApplication::sendEvent(widget_, &e);
    }

    // The point is taken once, before the press. The press may move the thumb and change the
    // parts' centres, but the release must still land where the press did.
    void Click(QStyle::SubControl part) const {
        const QPoint at = Centre(part);
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }

  private:
    QScrollBar* widget_;
};

class PreferencesDialog : public ProgramTest {
  protected:
    // Replaces the whole INI file, so a test gives its keys in one call, and does so before Start.
    void WriteIni(const std::string& keys) {
        testdrv::Sandbox::WriteFile(sandbox.WindowsDirectory() + "/ruvimo.ini", "[Prefs]\n" + keys);
    }
    std::string Ini() const {
        return testdrv::Sandbox::ReadFile(sandbox.WindowsDirectory() + "/ruvimo.ini");
    }

    static void RunDialog(const std::vector<std::function<void(HWND)>>& steps) {
        shelltest::RunDialogCommand(kPreferencesCommand, steps);
    }

    static void ClickOk(HWND dialog) { testdrv::Click(GetDlgItem(dialog, IDOK), 5, 5); }
};

TEST_F(PreferencesDialog, ConfirmDeleteShowsTheSettingAndAClickClearsItAtOnce) {
    WriteIni("ConfirmFlag=1\n");
    Start();
    // These begin as the opposite of what is expected, so a step that never ran cannot pass
    // unnoticed.
    bool checkedOnOpening = false;
    bool checkedAfterClick = true;
    std::int32_t flagAfterClick = -1;
    RunDialog({
        [&](HWND d) {
            // Read before the click in the same step; the effect of the click is left to the next
            // step, after the dialog's loop has run.
            checkedOnOpening = Checked(d, IdConfirm);
            testdrv::Click(GetDlgItem(d, IdConfirm), 5, 5);
        },
        [&](HWND d) {
            checkedAfterClick = Checked(d, IdConfirm);
            flagAfterClick = Prefs.ConfirmFlag;
            ClickOk(d);
        },
    });
    EXPECT_TRUE(checkedOnOpening);
    EXPECT_FALSE(checkedAfterClick);
    EXPECT_EQ(flagAfterClick, 0) << "in force before OK";
}

TEST_F(PreferencesDialog, EachBoxShowsAndInvertsItsOwnSetting) {
    // Every flag on except the two-pass one; 7 counts as on.
    WriteIni("TwoPassFlag=0\nSlowDctFlag=7\nFancyUpFlag=1\nConfirmFlag=1\nIdentifyFlag=1\n"
             "DescendFlag=1\nRandomFlag=1\nMarkedFlag=1\nLoopFlag=1\n");
    Start();
    // The script has one step for the opening state, two for each of the nine boxes and one for
    // OK, 20 in all.
    std::vector<std::function<void(HWND)>> steps;
    steps.push_back([](HWND d) {
        for (const FlagBox& box : kFlagBoxes)
            EXPECT_EQ(Checked(d, box.id), box.id != IdTwoPass) << box.id;
    });
    for (const FlagBox& box : kFlagBoxes) {
        // The click step and the check step share this copy. It lives on the heap because both run
        // long after this loop has ended; box is captured by value for the same reason.
        auto before = std::make_shared<Settings>();
        steps.push_back([box, before](HWND d) {
            *before = Prefs;
            testdrv::Click(GetDlgItem(d, box.id), 5, 5);
        });
        steps.push_back([box, before](HWND) {
            Settings expected = *before;
            // A click inverts on or off, not the number: the stored 7 becomes 0, and the two-pass
            // 0 becomes 1.
            expected.*box.flag = expected.*box.flag == 0 ? 1 : 0;
            // Compares the nine flags after each click, so a box wired to another box's setting is
            // caught as well.
            for (const FlagBox& other : kFlagBoxes)
                EXPECT_EQ(Prefs.*other.flag, expected.*other.flag)
                    << "after a click on " << box.id << ", the setting of " << other.id;
        });
    }
    steps.push_back(ClickOk);
    RunDialog(steps);
}

TEST_F(PreferencesDialog, RadioButtonsShowAndSetTheModes) {
    WriteIni("DitherMode=2\nRateMode=0\nSortMode=4\n");
    Start();
    RunDialog({
        [](HWND d) {
            // A button's id is the first id of its group plus the mode: dither mode 2 is 1032,
            // rate mode 0 is 1040 and sort mode 4 is 1054.
            EXPECT_EQ(CheckedIn(d, IdDitherFirst, IdDitherLast), std::vector<int>{1032});
            EXPECT_EQ(CheckedIn(d, IdRateFirst, IdRateLast), std::vector<int>{1040});
            EXPECT_EQ(CheckedIn(d, IdSortFirst, IdSortLast), std::vector<int>{1054});
            // Clicks in two groups within one step; the next step finds both settings changed, so
            // neither group disturbs the other.
            testdrv::Click(GetDlgItem(d, 1031), 5, 5);
            testdrv::Click(GetDlgItem(d, 1042), 5, 5);
        },
        [](HWND d) {
            EXPECT_EQ(Prefs.DitherMode, 1);
            EXPECT_EQ(Prefs.RateMode, 2);
            EXPECT_EQ(CheckedIn(d, IdDitherFirst, IdDitherLast), std::vector<int>{1031});
            ClickOk(d);
        },
    });
}

TEST_F(PreferencesDialog, AStoredValueOutsideAGroupChecksNoButtonOfIt) {
    // 4294967295 is the largest unsigned 32-bit number, with the same bits as -1. The dialog must
    // open with such values and leave the group without a checked button, not pick the nearest
    // one.
    WriteIni("DitherMode=3\nRateMode=4294967295\nSortMode=9\n");
    Start();
    RunDialog({[](HWND d) {
        EXPECT_TRUE(CheckedIn(d, IdDitherFirst, IdDitherLast).empty());
        EXPECT_TRUE(CheckedIn(d, IdRateFirst, IdRateLast).empty());
        EXPECT_TRUE(CheckedIn(d, IdSortFirst, IdSortLast).empty());
        ClickOk(d);
    }});
}

TEST_F(PreferencesDialog, PauseBarChannelClicksGiveNoneAndSixtyAndTheDragIsFollowed) {
    WriteIni("PauseLength=30\n");
    Start();
    std::vector<std::string> shown;
    std::vector<int> positions;
    // Called at the start of each step, before its action, so every entry shows the result of the
    // step before: entry 0 is the opening state and entry 5 the state after the release.
    auto note = [&](HWND d) {
        shown.push_back(ItemText(d, IdPauseText));
        positions.push_back(GetScrollPos(GetDlgItem(d, IdPauseBar), SB_CTL));
    };
    // Kept outside the steps because the press and the release fall in different ones and must use
    // the same starting point.
    QPoint grip;
    RunDialog({
        [&](HWND d) {
            note(d);
            // One click in the channel goes the whole way to the end: 30 becomes 0 here, and the
            // next click takes 0 straight to 60.
            PauseBar(d).Click(QStyle::SC_ScrollBarSubPage);
        },
        [&](HWND d) {
            note(d);
            PauseBar(d).Click(QStyle::SC_ScrollBarAddPage);
        },
        [&](HWND d) {
            note(d);
            PauseBar(d).Click(QStyle::SC_ScrollBarSubLine);
        },
        [&](HWND d) {
            note(d);
            PauseBar bar(d);
            // The thumb stands at 59 here, near the right end, which leaves room for a drag of 40
            // pixels to the left.
            grip = bar.Centre(QStyle::SC_ScrollBarSlider);
            bar.Mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton);
            bar.Mouse(QEvent::MouseMove, grip - QPoint(40, 0), Qt::LeftButton);
        },
        [&](HWND d) {
            // The mouse button is still down at this point, so this entry shows that the number
            // follows the thumb during the drag.
            note(d);
            PauseBar(d).Mouse(QEvent::MouseButtonRelease, grip - QPoint(40, 0), Qt::NoButton);
        },
        [&](HWND d) {
            note(d);
            ClickOk(d);
        },
    });
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0], "30");
    EXPECT_EQ(shown[1], "0") << "left of the thumb";
    EXPECT_EQ(shown[2], "60") << "right of the thumb";
    EXPECT_EQ(shown[3], "59") << "the left arrow";
    // The position reached depends on how many pixels the thumb can travel, so it is only held
    // between 0 and 59 and then used as the expected value for the later checks.
    const int dragged = std::stoi(shown[4]);
    EXPECT_LT(dragged, 59) << "the thumb dragged left";
    EXPECT_GT(dragged, 0);
    EXPECT_EQ(shown[5], shown[4]) << "released, the last position stays";
    EXPECT_EQ(positions, (std::vector<int>{30, 0, 60, 59, dragged, dragged}));
    EXPECT_EQ(Prefs.PauseLength, dragged);
}

// The pause bar shares its group with the sort buttons: its arrows must not reach them.
TEST_F(PreferencesDialog, ArrowKeysOnThePauseBarChangeThePauseOnly) {
    // With no INI file the pause starts at 5 and the sort mode at 0. One press of the right arrow
    // must therefore give 6, and a sort mode still at 0 shows that the key did not reach the sort
    // buttons.
    Start();
    std::string shown;
    RunDialog({
        [](HWND d) { SetFocus(GetDlgItem(d, IdPauseBar)); },
        [](HWND d) { testdrv::Key(d, VK_RIGHT); },
        [&](HWND d) {
            shown = ItemText(d, IdPauseText);
            ClickOk(d);
        },
    });
    EXPECT_EQ(shown, "6");
    EXPECT_EQ(Prefs.PauseLength, 6);
    EXPECT_EQ(Prefs.SortMode, 0);
}

TEST_F(PreferencesDialog, EscapeAndClosingDoNothing) {
    Start();
    bool open = false;
    // The last step can run only if a dialog still has the focus, so it tests both refusals before
    // OK ends the dialog.
    RunDialog({
        [](HWND d) { testdrv::Key(d, VK_ESCAPE); },
        [](HWND d) { testdrv::CloseByUser(d); },
        [&](HWND d) {
            open = IsWindow(d);
            ClickOk(d);
        },
    });
    EXPECT_TRUE(open);
}

TEST_F(PreferencesDialog, SortBySizeResortsBehindTheDialogKeepingTheCurrentEntry) {
    // The sizes are chosen so that order by size, b, c, a, differs from order by name, and the
    // current entry has to move from the first row to the last.
    MakeFile("a.txt", 300);
    MakeFile("b.txt", 100);
    MakeFile("c.txt", 200);
    Start();
    ASSERT_EQ(Names(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
    // Marks set here make the later count of 0 meaningful.
    MarkAll(true);
    Table.CurrentIndex = 0; // a.txt, the largest
    std::vector<std::string> order;
    int current = -1;
    int marked = -1;
    COLORREF rowColour = 0;
    RunDialog({
        [](HWND d) { testdrv::Click(GetDlgItem(d, IdSortFirst + 2), 5, 5); },
        [&](HWND d) {
            order = Names();
            current = Table.CurrentIndex;
            // The count starts from 0 only inside the step; the -1 outside would show that the
            // step never ran.
            marked = 0;
            for (int i = 0; i < Table.Count; ++i)
                marked += Table.storage[i].Marked;
            // The list has repainted behind the dialog: the current row is grey.
            rowColour = testdrv::Pixel(Shell.ListPane, 100, 2 * 14 + 7);
            EXPECT_EQ(Prefs.SortMode, 2);
            ClickOk(d);
        },
    });
    EXPECT_EQ(order, (std::vector<std::string>{"b.txt", "c.txt", "a.txt"}));
    EXPECT_EQ(current, 2) << "a.txt stays current";
    EXPECT_EQ(marked, 0) << "the rescan clears the marks";
    // The pixel was taken at y = 2 * 14 + 7 = 35, the middle of the third row, where a.txt now
    // stands.
    EXPECT_EQ(rowColour, RGB(128, 128, 128));
}

TEST_F(PreferencesDialog, SortDescendingResortsAtOnce) {
    // Equal sizes and default settings leave the names to decide, so the reversed order comes from
    // the descending flag alone.
    MakeFile("a.txt", 1);
    MakeFile("b.txt", 1);
    Start();
    std::vector<std::string> order;
    RunDialog({
        [](HWND d) { testdrv::Click(GetDlgItem(d, IdDescend), 5, 5); },
        [&](HWND d) {
            order = Names();
            ClickOk(d);
        },
    });
    EXPECT_EQ(order, (std::vector<std::string>{"b.txt", "a.txt"}));
}

TEST_F(PreferencesDialog, OkWritesAllFourteenKeysAndOnlyOk) {
    Start();
    // Not empty, because an empty text is the expected result and must come from the step.
    std::string beforeOk = "unread";
    RunDialog({
        [](HWND d) { testdrv::Click(GetDlgItem(d, IdLoop), 5, 5); },
        [&](HWND d) {
            // The click has already changed the setting in memory, yet the INI file, which this
            // test never writes itself, still reads as empty.
            beforeOk = Ini();
            ClickOk(d);
        },
    });
    EXPECT_EQ(beforeOk, "") << "nothing is written before OK";
    const std::string ini = Ini();
    // LoopFlag is the one value changed by the click; the others are the defaults. The line end
    // added to each key makes the whole value count, so RateMode=1 would not match RateMode=10.
    for (const char* key :
         {"RateMode=1", "DitherMode=0", "SortMode=0", "PauseLength=5", "ConfirmFlag=0",
          "IdentifyFlag=0", "DescendFlag=0", "FancyUpFlag=0", "SlowDctFlag=0", "TwoPassFlag=0",
          "RandomFlag=0", "MarkedFlag=0", "LoopFlag=1", "LastDir=c:\\"})
        EXPECT_NE(ini.find(std::string(key) + "\n"), std::string::npos) << key << " in\n" << ini;
}

} // namespace

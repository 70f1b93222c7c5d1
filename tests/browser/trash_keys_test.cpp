// With the option Trash on, Delete moves the current file into the trash and Ctrl+Z puts
// back this session's files, the last first; with it off, the keys are as they always were.
#include "catalog/current_entry.h"
#include "catalog/directory_scan.h"
#include "catalog/file_entry.h"
#include "state/options.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "tests/driver/message_box_hook.h"
#include "tests/program/program_fixture.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

// The virtual-key code of a letter is its capital's character code.
constexpr char kZ = 'Z';

// Tests press keys through PressOn or Press, then look at the sandbox's disk with InHome and
// InTrash and at the selection with Current. SetUp points XDG_DATA_HOME into the sandbox, which
// keeps deleted files out of the user's own trash.
class TrashKeys : public ProgramTest {
  protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", (sandbox.Root() + "/data").c_str(), 1);
        for (const char* name : {"a", "b", "c"})
            testdrv::Sandbox::WriteFile(sandbox.Home() + "/" + name, name);
        Start();
        Opts.Trash = 1;
    }
    bool InHome(const std::string& name) const { return Exists(sandbox.Home() + "/" + name); }
    // A trashed file has two parts, the file under files and its record under info. Both must
    // exist, so a half-finished move or a leftover record fails the check.
    bool InTrash(const std::string& name) const {
        return Exists(trash + "/files/" + name) && Exists(trash + "/info/" + name + ".trashinfo");
    }
    static bool Exists(const std::string& host) {
        struct stat st;
        // lstat does not follow links, so a symbolic link counts as existing even if its target is
        // gone.
        return lstat(host.c_str(), &st) == 0;
    }
    // Presses key on the entry named so; a key that changes the folder is followed by the
    // watcher's rescan.
    void PressOn(const char* name, int key, bool changes = true) {
        Table.CurrentIndex = FindEntryByName(name);
        Press(key, false, changes);
    }
    void Press(int key, bool ctrl, bool changes = true) {
        // The count is taken before the key goes out, because the rescan may already run during
        // Pump. The wait ends when the count differs, so it suits keys that add or remove an
        // entry, not ones that swap one for another. With changes false nothing is waited for, and
        // the caller checks the outcome itself.
        const int count = Table.Count;
        testdrv::Key(Shell.MainWindow, key, false, ctrl);
        testdrv::Pump();
        if (changes) {
            EXPECT_TRUE(testdrv::PumpUntil([&] { return Table.Count != count; })) << "no rescan";
        }
    }
    std::string Current() const { return CurrentEntry() ? CurrentEntry()->Name : "(none)"; }

    // This must name the same folder as XDG_DATA_HOME in SetUp. It does not follow a later change
    // of the variable.
    const std::string trash = sandbox.Root() + "/data/Trash";
};

TEST_F(TrashKeys, DeleteMovesTheFileToTheTrashAndSelectsTheNext) {
    PressOn("b", VK_DELETE);
    EXPECT_FALSE(InHome("b"));
    EXPECT_TRUE(InTrash("b"));
    EXPECT_EQ(Current(), "c");
}

TEST_F(TrashKeys, TheConfirmationAsksToMoveToTheTrash) {
    Prefs.ConfirmFlag = 1;
    testdrv::MessageBoxScript boxes;
    // The answers are used in order: No for the first Delete, which leaves the list unchanged and
    // so passes false for changes, then Yes for the second.
    boxes.Answer(IDNO);
    boxes.Answer(IDYES);
    PressOn("b", VK_DELETE, false);
    EXPECT_TRUE(InHome("b"));
    PressOn("b", VK_DELETE);
    EXPECT_TRUE(InTrash("b"));
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, "Really move this file to the trash?");
    EXPECT_EQ(boxes.Shown()[0].caption, "ARE YOU SURE?");
    EXPECT_EQ(boxes.Shown()[0].type, MB_YESNO | MB_ICONQUESTION);
}

TEST_F(TrashKeys, CtrlZPutsBackTheLastFirstAndSelectsIt) {
    // Trashed in the order a, c, the files come back as c, then a.
    PressOn("a", VK_DELETE);
    PressOn("c", VK_DELETE);
    Press(kZ, false, false); // Z alone does nothing
    EXPECT_FALSE(InHome("c"));
    Press(kZ, true);
    EXPECT_TRUE(InHome("c"));
    EXPECT_FALSE(InHome("a"));
    EXPECT_FALSE(InTrash("c"));
    EXPECT_EQ(Current(), "c");
    Press(kZ, true);
    EXPECT_TRUE(InHome("a"));
    EXPECT_EQ(Current(), "a");
    Press(kZ, true, false); // nothing left to put back
    EXPECT_EQ(testdrv::Sandbox::ReadFile(sandbox.Home() + "/a"), "a");
}

TEST_F(TrashKeys, CtrlZNeverReplacesAFileOfTheSameName) {
    testdrv::MessageBoxScript boxes;
    PressOn("b", VK_DELETE);
    testdrv::Sandbox::WriteFile(sandbox.Home() + "/b", "another b");
    // Waits until the list shows the new b. It sorts behind a, so its index is above 0.
    ASSERT_TRUE(testdrv::PumpUntil([] { return FindEntryByName("b") > 0; }));
    testdrv::Key(Shell.MainWindow, kZ, false, true);
    testdrv::Pump();
    EXPECT_EQ(testdrv::Sandbox::ReadFile(sandbox.Home() + "/b"), "another b");
    EXPECT_TRUE(InTrash("b"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              "A file named b is in its folder already. b stays in the trash.");
    EXPECT_EQ(boxes.Shown()[0].caption, "Trash");
}

TEST_F(TrashKeys, AFileTheTrashCannotTakeStaysWithABox) {
    // The trash's folder cannot be made under a file.
    testdrv::Sandbox::WriteFile(sandbox.Root() + "/plain", "");
    // The program is already running with the folder from SetUp. The path in the expected text
    // shows that the variable is read again at the delete.
    setenv("XDG_DATA_HOME", (sandbox.Root() + "/plain/data").c_str(), 1);
    testdrv::MessageBoxScript boxes;
    PressOn("b", VK_DELETE, false);
    EXPECT_TRUE(InHome("b"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "b could not be moved to the trash: the trash folder " +
                                         sandbox.Root() +
                                         "/plain/data/Trash cannot be used. It stays where it is.");
}

TEST_F(TrashKeys, WithTheOptionOffDeleteRemovesAndCtrlZDoesNothing) {
    // Deleted while the option is still on, so that a file lies in the trash for Ctrl+Z to
    // restore. Otherwise its doing nothing would prove nothing.
    PressOn("a", VK_DELETE);
    Opts.Trash = 0;
    Press(kZ, true, false);
    EXPECT_FALSE(InHome("a")) << "Ctrl+Z put a file back";
    PressOn("b", VK_DELETE);
    EXPECT_FALSE(InHome("b"));
    EXPECT_FALSE(InTrash("b"));
}

} // namespace

// Deleting and renaming from the keyboard: what the folder holds afterwards, and the entry the
// watcher's rescan selects.
#include "browser/rename_box.h"
#include "catalog/current_entry.h"
#include "catalog/directory_watcher.h"
#include "catalog/file_entry.h"
#include "platform/message_box_hook.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "tests/driver/message_box_hook.h"
#include "tests/program/program_fixture.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kSentinel = "zz-sentinel";

// A folder is written "name/", a symbolic link "name>target", a file that holds its own name
// "name", and a file that holds another text "name<text" (a renamed file keeps its bytes).
void Make(const std::string& home, const std::string& item) {
    const std::string::size_type link = item.find('>');
    if (link != std::string::npos)
        fs::create_directory_symlink(item.substr(link + 1), home + "/" + item.substr(0, link));
    else if (item.back() == '/')
        fs::create_directory(home + "/" + item);
    else
        testdrv::Sandbox::WriteFile(home + "/" + item, item);
}

// The folder's entries in that notation, sorted by name, the sentinel left out.
std::string Describe(const std::string& home) {
    std::vector<std::string> items;
    for (const fs::directory_entry& entry : fs::directory_iterator(home)) {
        const std::string name = entry.path().filename().string();
        if (name == kSentinel)
            continue;
        if (entry.is_symlink())
            items.push_back(name + ">" + fs::read_symlink(entry.path()).string());
        else if (entry.is_directory())
            items.push_back(name + "/");
        else if (const std::string bytes = testdrv::Sandbox::ReadFile(entry.path().string());
                 bytes == name)
            items.push_back(name);
        else
            items.push_back(name + "<" + bytes);
    }
    std::sort(items.begin(), items.end());
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : " ") + item;
    return text;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

struct FileCase {
    const char* name;
    const char* files; // in c:\, in the notation above
    int current;
    bool confirm;           // ConfirmFlag
    int answer;             // to the confirmation
    std::vector<int> keys;  // pressed one after the other before anything is dispatched
    const char* typed;      // then typed into the rename box ('\n' is Enter)
    const char* wantFiles;  // in c:\ afterwards
    const char* wantSelect; // the current entry after the rescan
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

const FileCase kCases[] = {
    {"DeleteSelectsTheNextEntry", "a b c", 1, false, 0, {VK_DELETE}, "", "a c", "c"},
    {"DeletingTheLastSelectsTheOneBefore", "a b c", 2, false, 0, {VK_DELETE}, "", "a b", "b"},
    {"YesInTheConfirmationDeletes", "a b c", 1, true, IDYES, {VK_DELETE}, "", "a c", "c"},
    {"NoInTheConfirmationKeepsTheFile", "a b c", 1, true, IDNO, {VK_DELETE}, "", "a b c", "b"},
    // The neighbour's name waits in ReselectName for the next rescan, whatever causes it.
    {"AFolderIsNotDeleted", "d/ a b", 0, false, 0, {VK_DELETE}, "", "a b d/", "a"},
    {"ALinkIsDeletedNotItsTarget", "a b l>a", 2, false, 0, {VK_DELETE}, "", "a b", "b"},
    {"ALinkToAFolderIsNotDeleted", "d/ l>d a", 1, false, 0, {VK_DELETE}, "", "a d/ l>d", "a"},
    // The list still shows the deleted entry until the watcher's rescan.
    {"TwoDeletesBeforeARescanDeleteOneFile",
     "a b c",
     1,
     false,
     0,
     {VK_DELETE, VK_DELETE},
     "",
     "a c",
     "c"},
    {"ADeleteAfterAStepPassesOverTheFileDeletedBefore",
     "a b c d",
     3,
     false,
     0,
     {VK_DELETE, VK_UP, VK_DELETE},
     "",
     "a b",
     "b"},
    {"RenameGivesTheNewNameAndSelectsIt",
     "a b c",
     1,
     false,
     0,
     {VK_F2},
     "new-\n",
     "a c new-b<b",
     "new-b"},
    {"EnterWithoutAChangeRenamesNothing", "a b c", 1, false, 0, {VK_F2}, "\n", "a b c", "b"},
    // The failed rename's name still waits in ReselectName.
    {"RenameOntoAnExistingNameKeepsBothFiles",
     "a b xb",
     1,
     false,
     0,
     {VK_F2},
     "x\n",
     "a b xb",
     "xb"},
};

class FileCommands : public ProgramTest, public testing::WithParamInterface<FileCase> {
  protected:
    // Pumps until a file the test makes now is listed: every change made before it has been
    // rescanned by then.
    void WaitForRescan() {
        testdrv::Sandbox::WriteFile(sandbox.Home() + "/" + kSentinel, kSentinel);
        ASSERT_TRUE(testdrv::PumpUntil([] {
            return Table.Count > 0 && std::string(Table.storage[Table.Count - 1].Name) == kSentinel;
        })) << "no rescan";
    }

    void Select(int index) {
        Table.CurrentIndex = index;
        InvalidateRect(Shell.ListPane, nullptr, FALSE);
        testdrv::Pump();
    }
};

TEST_P(FileCommands, ChangeTheFolder) {
    const FileCase& c = GetParam();
    for (const std::string& item : Words(c.files))
        Make(sandbox.Home(), item);
    Start();
    Prefs.ConfirmFlag = c.confirm;
    testdrv::MessageBoxScript boxes;
    if (c.answer)
        boxes.Answer(c.answer);
    Select(c.current);

    for (int key : c.keys)
        testdrv::Key(Shell.MainWindow, key);
    testdrv::Pump();
    if (*c.typed)
        testdrv::TypeText(c.typed);
    testdrv::Pump();
    WaitForRescan();

    EXPECT_EQ(Describe(sandbox.Home()), c.wantFiles);
    ASSERT_NE(CurrentEntry(), nullptr);
    EXPECT_STREQ(CurrentEntry()->Name, c.wantSelect);
    EXPECT_FALSE(Rename.RenameActive);
    ASSERT_EQ(boxes.Shown().size(), c.confirm ? 1u : 0u);
    if (c.confirm) {
        EXPECT_EQ(boxes.Shown()[0].text, "Really delete this file?");
        EXPECT_EQ(boxes.Shown()[0].caption, "ARE YOU SURE?");
        EXPECT_EQ(boxes.Shown()[0].type, MB_YESNO | MB_ICONQUESTION);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, FileCommands, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FileCase>& file) {
                             return std::string(file.param.name);
                         });

// Files "B" and "b", which the list shows alike; the entry of "B" current.
class FileCommandsOnCaseTwins : public ProgramTest {
  protected:
    void SetUp() override {
        Make(sandbox.Home(), "B");
        Make(sandbox.Home(), "b");
        Start();
        for (int i = 0; i < Table.Count; ++i)
            if (std::string(Table.storage[i].FoundName) == "B")
                Table.CurrentIndex = i;
        ASSERT_STREQ(Table.storage[Table.CurrentIndex].FoundName, "B");
    }
};

// Each entry stands for its own file, also once the file is gone and the list has not caught
// up.
TEST_F(FileCommandsOnCaseTwins, DeletingOneTwiceLeavesTheOther) {
    testdrv::Key(Shell.MainWindow, VK_DELETE);
    testdrv::Key(Shell.MainWindow, VK_DELETE);
    testdrv::Pump();
    EXPECT_EQ(Describe(sandbox.Home()), "b");
}

TEST_F(FileCommandsOnCaseTwins, RenameActsOnTheTwinItWasOpenedOn) {
    testdrv::Key(Shell.MainWindow, VK_F2);
    testdrv::Pump();
    testdrv::TypeText("x\n");
    testdrv::Pump();
    EXPECT_EQ(Describe(sandbox.Home()), "b xb<B");
}

using DeleteConfirmation = ProgramTest;

// The confirmation runs the message loop, so the watcher's rescan can run behind it.
TEST_F(DeleteConfirmation, AnAnswerForAnEntryNoLongerCurrentDeletesNothing) {
    for (const char* name : {"a", "b", "c"})
        Make(sandbox.Home(), name);
    Start();
    Prefs.ConfirmFlag = 1;
    Table.CurrentIndex = 1;
    platform::SetMessageBoxHook([this](const std::string&, const std::string&, UINT) {
        fs::remove(sandbox.Home() + "/b"); // another program; the rescan selects the first entry
        RescanAfterChange();
        return IDYES;
    });
    testdrv::Key(Shell.MainWindow, VK_DELETE);
    testdrv::Pump();
    platform::SetMessageBoxHook({});
    EXPECT_EQ(Describe(sandbox.Home()), "a c");
}

} // namespace

// With the option on, Delete moves the file into the trash where the desktop's own tool puts
// a file of the same name, with the same kind of .trashinfo, and Ctrl+Z brings it back.
#include "tests/e2e/scene.h"

#include <dirent.h>
#include <regex>
#include <set>
#include <sys/stat.h>

namespace e2e {
namespace {

// A folder that cannot be opened gives the same empty set as an empty one. Names with a leading
// dot are left out, which also drops "." and "..".
std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.')
                names.insert(entry->d_name);
        closedir(dir);
    }
    return names;
}

// lstat does not follow a symbolic link, so a dangling link still counts as existing.
bool Exists(const std::string& host) {
    struct stat st;
    return lstat(host.c_str(), &st) == 0;
}

// A .trashinfo's Path= value, when its text has the freedesktop.org layout.
std::string InfoPath(const std::string& info) {
    const std::string text = testdrv::Sandbox::ReadFile(info);
    std::smatch parts;
    const std::regex layout(
        "\\[Trash Info\\]\nPath=(.*)\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n");
    // The whole text must match, and a text of another layout comes back inside the message, so
    // that a failed comparison prints it.
    return std::regex_match(text, parts, layout) ? parts[1].str()
                                                 : "(not a trash info: " + text + ")";
}

class E2eTrash : public Scene {};

TEST_F(E2eTrash, DeleteTrashesWhereTheDesktopDoesAndCtrlZPutsBack) {
    // The space, the # and the accented letters make the comparison of the two Path= values cover
    // how such characters are written.
    const std::string name = "photo #1, été.jpg";
    testdrv::Sandbox::WriteFile(sandbox.WindowsDirectory() + "/ruvimo.ini", "[Options]\nTrash=1\n");
    MakeFile(name, "ours");
    ASSERT_NO_FATAL_FAILURE(Start(RUVIMO_PROGRAM, {HostPath(name)}));
    ASSERT_TRUE(TitleSoon("c:\\photo #1, été.jpg"));
    const std::string trash = sandbox.Root() + "/host/data/Trash";

    Key("Delete");
    // The trash is read once, without polling, right after this wait, so the .trashinfo must be
    // there by the time the original is gone.
    ASSERT_TRUE(PollUntil([&] { return !Exists(HostPath(name)); }));
    ASSERT_EQ(Names(trash + "/files"), std::set<std::string>{name});
    const std::string ours = InfoPath(trash + "/info/" + name + ".trashinfo");

    Environment env = ProgramEnvironment();
    if (e2e::Run({"/bin/sh", "-c", "command -v gio"}, env).status != 0)
        GTEST_SKIP() << "gio is not installed";
    // The same path is used again, so both Path= values must agree although the trash has to hold
    // the two files under different names.
    MakeFile(name, "twin");
    const RunResult gio = e2e::Run({"gio", "trash", HostPath(name)}, env);
    ASSERT_EQ(gio.status, 0) << gio.err;
    std::set<std::string> theirs = Names(trash + "/files");
    ASSERT_EQ(theirs.size(), 2u) << "gio trashed elsewhere";
    // With our name taken out, the one left is whatever name gio chose; the size check above keeps
    // begin() valid.
    theirs.erase(name);
    const std::string twin = *theirs.begin();
    EXPECT_EQ(testdrv::Sandbox::ReadFile(trash + "/files/" + twin), "twin");
    EXPECT_EQ(ours, InfoPath(trash + "/info/" + twin + ".trashinfo"));

    Key("ctrl+z");
    ASSERT_TRUE(PollUntil([&] { return Exists(HostPath(name)); }));
    EXPECT_EQ(testdrv::Sandbox::ReadFile(HostPath(name)), "ours");
    // The undo must take out our file and its .trashinfo alone and leave gio's pair in place.
    EXPECT_EQ(Names(trash + "/files"), std::set<std::string>{twin});
    EXPECT_EQ(Names(trash + "/info"), std::set<std::string>{twin + ".trashinfo"});
    EXPECT_TRUE(TitleSoon("c:\\photo #1, été.jpg"));
}

} // namespace
} // namespace e2e

// The trash: where a file goes on the home trash's file system and on another one (a tmpfs
// the test mounts), its .trashinfo, the names a full trash gives, and putting files back.
#include "platform/files/trash_info.h"
#include "platform/trash.h"
#include "tests/driver/sandbox.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testdrv::Sandbox;

// Moves sandbox files into the trash and back with MoveToTrash and RestoreFromTrash, and checks on
// the host where each file and its .trashinfo end up. The fixture points XDG_DATA_HOME into the
// sandbox, so that the home trash appears there, and makes the home folder current, so that bare
// names work. The TrashedFile filled in by a move is what a later restore is given. Tests that
// need a second mount build it with Mount and skip when that is refused. Exists uses lstat, so a
// dangling link still counts as present.
bool Exists(const std::string& host) {
    struct stat st;
    return lstat(host.c_str(), &st) == 0;
}

// A file system of its own at path for the test's life: a tmpfs, or a bind mount of another
// folder (a mount point of its own on the same device). Needs the right to mount.
class Mount {
  public:
    explicit Mount(const std::string& path, const std::string& boundFolder = "") : path_(path) {
        // The result is ignored because the folder may be there already: a test that mounts at one
        // path in a loop finds it left from the round before.
        mkdir(path.c_str(), 0755);
        const int result =
            boundFolder.empty()
                ? mount("none", path.c_str(), "tmpfs", 0, "mode=0755")
                : mount(boundFolder.c_str(), path.c_str(), nullptr, MS_BIND, nullptr);
        mounted_ = result == 0;
        // errno still comes from mount here; a call put in between could overwrite it.
        error_ = mounted_ ? "" : std::strerror(errno);
    }
    ~Mount() {
        // Unmounts only what was mounted. Detaching takes the file system out of the tree at once,
        // even if something still uses it, so the next round can mount at the same path.
        if (mounted_)
            umount2(path_.c_str(), MNT_DETACH);
    }
    // A copy's destructor would unmount the same path a second time.
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;
    bool Mounted() const { return mounted_; }
    const std::string& Error() const { return error_; }

  private:
    std::string path_;
    bool mounted_ = false;
    std::string error_;
};

// GTEST_SKIP returns from the function it stands in, so this belongs directly in a test body;
// inside a loop it ends the whole test, not one round.
#define SKIP_UNLESS_MOUNTED(m)                                                                     \
    if (!(m).Mounted())                                                                            \
    GTEST_SKIP() << "cannot mount a file system here (" << (m).Error() << ")"

class FilesTrash : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(mkdir(data.c_str(), 0700), 0);
        // Has to be set before a test trashes its first file. Only data is made here; the Trash
        // folder in it is left to MoveToTrash, and a test checks its mode.
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        ASSERT_EQ(chdir(sandbox.Home().c_str()), 0);
    }
    // Trashes a file of c:\ holding its own name; what the trash recorded.
    platform::TrashedFile Trash(const std::string& name) {
        Sandbox::WriteFile(sandbox.Home() + "/" + name, name);
        platform::TrashedFile trashed;
        std::string error;
        // EXPECT_TRUE, because ASSERT_TRUE cannot be used in a function that returns a value.
        EXPECT_TRUE(platform::MoveToTrash(name.c_str(), &trashed, &error)) << name << ": " << error;
        return trashed;
    }

    // Members are initialised in the order of declaration: sandbox must stay before data, and data
    // before trash.
    Sandbox sandbox;
    const std::string data = sandbox.Root() + "/data";
    const std::string trash = data + "/Trash";
};

// "[Trash Info]", the path as given, the deletion date within a few seconds of now.
void ExpectInfo(const std::string& info, const std::string& path) {
    const std::string text = Sandbox::ReadFile(info);
    std::smatch parts;
    // regex_match needs the whole text to fit, so an extra line or a missing last newline fails as
    // well.
    ASSERT_TRUE(std::regex_match(
        text, parts,
        std::regex(
            "\\[Trash "
            "Info\\]\nPath=(.*)\nDeletionDate=(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d)\n")))
        << text;
    EXPECT_EQ(parts[1].str(), path);
    std::tm local = {};
    ASSERT_NE(strptime(parts[2].str().c_str(), "%Y-%m-%dT%H:%M:%S", &local), nullptr);
    // -1 lets mktime work out whether summer time applies; the 0 from the initialiser would put
    // the result an hour off in summer.
    local.tm_isdst = -1;
    EXPECT_LE(std::abs(std::difftime(std::mktime(&local), std::time(nullptr))), 5.0) << text;
}

TEST_F(FilesTrash, AFileOnTheHomeFileSystemGoesToTheHomeTrash) {
    const std::string name = "a b%c:\xC3\xBC.jpg";
    const platform::TrashedFile trashed = Trash(name);
    EXPECT_FALSE(Exists(sandbox.Home() + "/" + name));
    EXPECT_EQ(Sandbox::ReadFile(trash + "/files/" + name), name);
    EXPECT_EQ(trashed.original, sandbox.Home() + "/" + name);
    EXPECT_EQ(trashed.trashed, trash + "/files/" + name);
    EXPECT_EQ(trashed.info, trash + "/info/" + name + ".trashinfo");
    // The trashed file and its .trashinfo keep the name byte for byte; Path= is percent-encoded.
    // The space becomes %20, the percent sign %25, the colon %3A and the two UTF-8 bytes %C3%BC,
    // while slashes and the dot stay.
    ExpectInfo(trashed.info, sandbox.Home() + "/a%20b%25c%3A%C3%BC.jpg");
    struct stat st;
    ASSERT_EQ(stat(trash.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(FilesTrash, ANameTakenInTheTrashGetsTheNextNumberBeforeItsExtension) {
    // The trash holds x.jpg already, and x.2.jpg in files/ without its .trashinfo.
    Trash("x.jpg");
    Sandbox::WriteFile(trash + "/files/x.2.jpg", "stray");
    // A name must be free in files/ too: number 2 has no .trashinfo but is passed over. No info
    // file may remain for it, or the stray would pass for a trashed x.jpg.
    EXPECT_EQ(Trash("x.jpg").trashed, trash + "/files/x.3.jpg");
    EXPECT_EQ(Sandbox::ReadFile(trash + "/files/x.2.jpg"), "stray");
    EXPECT_FALSE(Exists(trash + "/info/x.2.jpg.trashinfo"));
    ExpectInfo(trash + "/info/x.3.jpg.trashinfo", sandbox.Home() + "/x.jpg");

    const struct {
        const char* name;
        const char* second;
    } names[] = {{"notes", "notes.2"}, {".profile", ".profile.2"}, {"a.tar.gz", "a.tar.2.gz"}};
    // The number goes before the last dot, so a.tar.gz gives a.tar.2.gz. A name with no dot, or
    // with its one dot in front, counts as having no extension and gets the number at the end.
    for (const auto& n : names)
        EXPECT_EQ(platform::TrashName(n.name, 2), n.second);
}

TEST_F(FilesTrash, AFolderStaysWhereItIs) {
    ASSERT_EQ(mkdir((sandbox.Home() + "/d").c_str(), 0700), 0);
    platform::TrashedFile trashed;
    std::string error;
    EXPECT_FALSE(platform::MoveToTrash("d", &trashed, &error));
    EXPECT_EQ(error, "Is a directory");
    EXPECT_TRUE(Exists(sandbox.Home() + "/d"));
}

TEST_F(FilesTrash, PuttingBackNeverReplacesAFile) {
    const platform::TrashedFile first = Trash("f");
    // Trash writes the file anew, so two entries now share one original path.
    const platform::TrashedFile second = Trash("f");
    std::string error;
    Sandbox::WriteFile(sandbox.Home() + "/f", "new");
    // A taken name leaves the trashed file and its info in place, so the same entry could be
    // restored later.
    EXPECT_EQ(platform::RestoreFromTrash(second, &error), platform::RestoreResult::NameTaken);
    EXPECT_EQ(Sandbox::ReadFile(sandbox.Home() + "/f"), "new");
    EXPECT_TRUE(Exists(second.trashed));
    EXPECT_TRUE(Exists(second.info));

    ASSERT_EQ(unlink((sandbox.Home() + "/f").c_str()), 0);
    EXPECT_EQ(platform::RestoreFromTrash(first, &error), platform::RestoreResult::Restored);
    EXPECT_EQ(Sandbox::ReadFile(sandbox.Home() + "/f"), "f");
    EXPECT_FALSE(Exists(first.trashed));
    EXPECT_FALSE(Exists(first.info));

    // Frees the original place, so that the missing trashed file, not a taken name, is what makes
    // this restore fail.
    ASSERT_EQ(unlink((sandbox.Home() + "/f").c_str()), 0);
    ASSERT_EQ(unlink(second.trashed.c_str()), 0); // emptied from the trash meanwhile
    EXPECT_EQ(platform::RestoreFromTrash(second, &error), platform::RestoreResult::Failed);
    EXPECT_EQ(error, "No such file or directory");
}

// The home trash on the same device but another mount: the rename fails, and the file and
// the trash stay as they were.
TEST_F(FilesTrash, ARenameThatFailsLeavesNoTrashInfo) {
    const std::string other = sandbox.Root() + "/other";
    ASSERT_EQ(mkdir(other.c_str(), 0700), 0);
    Sandbox::WriteFile(other + "/f", "f");
    Mount bound(sandbox.Root() + "/bound", other);
    SKIP_UNLESS_MOUNTED(bound);
    platform::TrashedFile trashed;
    std::string error;
    // z: is the sandbox root, so this names the file through the bind mount. Its device number
    // equals that of the home trash, yet rename refuses to cross mount points, even on one device.
    EXPECT_FALSE(platform::MoveToTrash("z:\\bound\\f", &trashed, &error));
    EXPECT_EQ(error, "Invalid cross-device link");
    EXPECT_EQ(Sandbox::ReadFile(sandbox.Root() + "/bound/f"), "f");
    EXPECT_FALSE(Exists(trash + "/files/f"));
    EXPECT_FALSE(Exists(trash + "/info/f.trashinfo"));
}

// Another file system: the trash at its top, Path= relative to the top.
TEST_F(FilesTrash, AFileOnAnotherFileSystemGoesToTheTrashAtItsTop) {
    const std::string top = sandbox.Root() + "/mnt";
    const std::string uid = std::to_string(geteuid());
    // A shared .Trash is used only if it is a real folder with the sticky bit. For user 1000 that
    // gives .Trash/1000; with no .Trash, one that is not sticky, or a link, it is .Trash-1000.
    const struct {
        const char* name;
        const char* setUp; // what $topdir/.Trash is beforehand
        std::string want;  // the trash used
    } cases[] = {
        {"NoSharedTrash", "", top + "/.Trash-" + uid},
        {"StickySharedTrash", "sticky", top + "/.Trash/" + uid},
        {"SharedTrashNotSticky", "plain", top + "/.Trash-" + uid},
        {"SharedTrashALink", "link", top + "/.Trash-" + uid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each round and unmounted at its end, so every case starts with an empty
        // file system.
        Mount mounted(top);
        SKIP_UNLESS_MOUNTED(mounted);
        ASSERT_EQ(mkdir((top + "/sub").c_str(), 0755), 0);
        ASSERT_EQ(mkdir((top + "/sub/deeper").c_str(), 0755), 0);
        Sandbox::WriteFile(top + "/sub/deeper/p q.jpg", "p");
        const std::string shared = top + "/.Trash";
        if (std::string(c.setUp) == "sticky" || std::string(c.setUp) == "plain") {
            ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
            // mkdir's mode is cut by the umask, chmod's is not. The sticky bit is then the one
            // difference between these two cases.
            ASSERT_EQ(chmod(shared.c_str(), std::string(c.setUp) == "sticky" ? 01777 : 0777), 0);
        } else if (std::string(c.setUp) == "link") {
            ASSERT_EQ(mkdir((top + "/elsewhere").c_str(), 0777), 0);
            // The link's target is sticky, so being a link is the only ground for refusing it.
            ASSERT_EQ(chmod((top + "/elsewhere").c_str(), 01777), 0);
            ASSERT_EQ(symlink("elsewhere", shared.c_str()), 0);
        }
        platform::TrashedFile trashed;
        std::string error;
        ASSERT_TRUE(platform::MoveToTrash("z:\\mnt\\sub\\deeper\\p q.jpg", &trashed, &error))
            << error;
        EXPECT_EQ(trashed.trashed, c.want + "/files/p q.jpg");
        EXPECT_EQ(Sandbox::ReadFile(trashed.trashed), "p");
        ExpectInfo(c.want + "/info/p q.jpg.trashinfo", "sub/deeper/p%20q.jpg");
        struct stat st;
        ASSERT_EQ(lstat(c.want.c_str(), &st), 0);
        // This mask takes in the sticky and set-id bits, so the folder must be exactly 0700 even
        // inside a sticky .Trash.
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        EXPECT_FALSE(Exists(trash)) << "the home trash is for its own file system";
        EXPECT_EQ(platform::RestoreFromTrash(trashed, &error), platform::RestoreResult::Restored);
        EXPECT_EQ(Sandbox::ReadFile(top + "/sub/deeper/p q.jpg"), "p");
    }
}

} // namespace

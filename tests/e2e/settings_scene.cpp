// The settings file when the program dies while it writes it: killed half-way through the
// copy that replaces ruvimo.ini, it leaves the old file whole and nothing beside it; a
// temporary copy that an earlier kill left is cleared at start-up.
#include "tests/driver/sandbox.h"
#include "tests/e2e/scene.h"

#include <csignal>
#include <dirent.h>
#include <sys/stat.h>

namespace e2e {
namespace {

constexpr std::size_t kFeaturesMenu = 1;
// The program may write files up to this size: the settings file's copy is larger.
constexpr std::size_t kFileSizeLimit = 400 * 1024;

class E2eSettings : public Scene {
  protected:
    std::string SettingsFile() const { return sandbox.WindowsDirectory() + "/ruvimo.ini"; }

    // The temporary files beside the settings file.
    std::vector<std::string> Temporaries() const {
        std::vector<std::string> names;
        DIR* dir = opendir(sandbox.WindowsDirectory().c_str());
        if (!dir)
            return names;
        while (const dirent* entry = readdir(dir))
            if (std::string(entry->d_name).starts_with(".ruvimo.ini."))
                names.emplace_back(entry->d_name);
        closedir(dir);
        return names;
    }

    // A program file that starts ruvimo under the size limit, which the kernel enforces by
    // killing it with SIGXFSZ in the middle of a write.
    std::string LimitedProgram() const {
        const std::string script = sandbox.Root() + "/limited-ruvimo";
        testdrv::Sandbox::WriteFile(
            script, "#!/bin/sh\nexec prlimit --fsize=" + std::to_string(kFileSizeLimit) +
                        " --core=0 -- '" RUVIMO_PROGRAM "'\n");
        EXPECT_EQ(chmod(script.c_str(), 0755), 0);
        return script;
    }
};

TEST_F(E2eSettings, AKillWhileTheSettingsAreWrittenLeavesTheOldFileWholeAndNothingBeside) {
    // Sections of other programs' notes are kept as they are: they make the file large.
    std::string text = "[Prefs]\nSortMode=3\n[Notes]\n";
    for (int i = 0; text.size() < 2 * kFileSizeLimit; ++i)
        text += "note" + std::to_string(i) + "=kept as it was written\n";
    testdrv::Sandbox::WriteFile(SettingsFile(), text);
    testdrv::Sandbox::WriteFile(sandbox.WindowsDirectory() + "/.ruvimo.ini.Ab12Cd", text);

    ASSERT_NO_FATAL_FAILURE(Start(LimitedProgram()));
    ChooseMenuItem(kFeaturesMenu, "p");
    ASSERT_NE(WindowSoon("Preferences"), 0u) << "no Preferences dialog";
    Key("Return"); // OK, which saves the settings
    ASSERT_EQ(program->WaitForExit(kPatience), 128 + SIGXFSZ);
    EXPECT_TRUE(Temporaries().empty()) << "the earlier copy cleared, the one being written unnamed";
    EXPECT_EQ(testdrv::Sandbox::ReadFile(SettingsFile()), text);

    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(CloseMainWindow(), 0);
    const std::string saved = testdrv::Sandbox::ReadFile(SettingsFile());
    EXPECT_NE(saved.find("SortMode=3\n"), std::string::npos);
    EXPECT_NE(saved.find("note0=kept as it was written\n"), std::string::npos);
    EXPECT_TRUE(Temporaries().empty());
}

} // namespace
} // namespace e2e

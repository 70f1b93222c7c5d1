// The installation as a desktop meets it: the build installed with prefix /usr into a
// staging folder (DESTDIR), each piece checked by the tool a desktop or a distribution
// checks it with, and the installed program started on a virtual X server.
#include "resources/icon_art_pixels.h"
#include "resources/program_icon_art.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/main_layout.h"
#include "tests/e2e/scene.h"

#include <QImage>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace {

using e2e::RunResult;

constexpr const char* kDesktopEntry = "/usr/share/applications/ruvimo.desktop";
constexpr const char* kMetainfo = "/usr/share/metainfo/io.github.ruvimo.Ruvimo.metainfo.xml";
constexpr const char* kManualPage = "/usr/share/man/man1/ruvimo.1.gz";
constexpr const char* kHicolorTheme = "/usr/share/icons/hicolor/index.theme";
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value of a "Key=" line of a desktop or theme file; empty when there is none.
std::string KeyValue(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(key + "="))
            return line.substr(key.size() + 1);
    return "";
}

// Installs the build with prefix /usr under stage. A component install writes its own
// manifest (install_manifest_ruvimo.txt), so the build's install_manifest.txt, which
// `make uninstall` reads, is left alone.
RunResult InstallInto(const std::string& stage) {
    e2e::Environment env = e2e::CurrentEnvironment();
    e2e::SetVariable(env, "DESTDIR", stage);
    return e2e::Run(
        {RUVIMO_CMAKE, "--install", RUVIMO_BUILD_DIR, "--prefix", "/usr", "--component", "ruvimo"},
        env);
}

// A multiple of the 32-pixel art repeats each art pixel; a larger size keeps the art's
// colours (nothing blurred). Smaller sizes average, and are not checked here.
testing::AssertionResult DrawnFromTheArt(const QImage& icon,
                                         const std::vector<std::uint32_t>& art) {
    const int size = icon.width();
    const std::set<std::uint32_t> colours(art.begin(), art.end());
    for (int y = 0; y < size && size >= 32; ++y)
        for (int x = 0; x < size; ++x) {
            const std::uint32_t pixel = icon.pixel(x, y);
            const std::uint32_t source = art[static_cast<std::size_t>(y * 32 / size) * 32 +
                                             static_cast<std::size_t>(x * 32 / size)];
            const bool fits = size % 32 == 0 ? pixel == source : colours.count(pixel) > 0;
            if (!fits)
                return testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is #" << std::hex << pixel;
        }
    return testing::AssertionSuccess();
}

class Installed : public testing::Test {
  protected:
    void SetUp() override {
        const RunResult result = InstallInto(Staged(""));
        ASSERT_EQ(result.status, 0) << result.out << result.err;
    }
    // The staged file of an installed path.
    std::string Staged(const std::string& path) const { return sandbox.Root() + "/stage" + path; }

    testdrv::Sandbox sandbox;
};

TEST_F(Installed, DesktopEntryValidatesAndNamesTheProgramAndItsIcon) {
    const RunResult result = e2e::Run({"desktop-file-validate", Staged(kDesktopEntry)});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out + result.err, "");
    const std::string entry = ReadText(Staged(kDesktopEntry));
    EXPECT_EQ(KeyValue(entry, "Exec"), "ruvimo %f") << "the program takes one file or folder";
    EXPECT_EQ(access(Staged("/usr/bin/ruvimo").c_str(), X_OK), 0);
    const std::string icon = KeyValue(entry, "Icon");
    for (int size : kIconSizes)
        EXPECT_EQ(access(Staged("/usr/share/icons/hicolor/" + std::to_string(size) + "x" +
                                std::to_string(size) + "/apps/" + icon + ".png")
                             .c_str(),
                         R_OK),
                  0)
            << "Icon=" << icon << " at " << size;
}

TEST_F(Installed, MetainfoValidatesAndLaunchesTheDesktopEntry) {
    const RunResult result = e2e::Run({"appstreamcli", "validate", "--no-net", Staged(kMetainfo)});
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(ReadText(Staged(kMetainfo))
                  .find("<launchable type=\"desktop-id\">ruvimo.desktop</launchable>"),
              std::string::npos);
}

// Each size lies in a folder the hicolor theme lists, as a PNG of that size with an alpha
// channel, drawn from the program's icon 105 and opaque in its middle.
TEST_F(Installed, IconsAreThereWhereTheHicolorThemeLooks) {
    std::set<std::string> folders;
    std::istringstream listed(KeyValue(ReadText(kHicolorTheme), "Directories"));
    for (std::string folder; std::getline(listed, folder, ',');)
        folders.insert(folder);
    const std::vector<std::uint32_t> art = ArtPixels(kProgramIconLarge, 32);
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        const std::string folder = std::to_string(size) + "x" + std::to_string(size) + "/apps";
        EXPECT_TRUE(folders.count(folder)) << folder << " is not a hicolor folder";
        QImage icon;
        ASSERT_TRUE(icon.load(
            QString::fromStdString(Staged("/usr/share/icons/hicolor/" + folder + "/ruvimo.png")),
            "PNG"));
        ASSERT_EQ(icon.width(), size);
        ASSERT_EQ(icon.height(), size);
        ASSERT_TRUE(icon.hasAlphaChannel());
        EXPECT_TRUE(DrawnFromTheArt(icon, art));
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}

TEST_F(Installed, ManualPageRendersWithoutWarnings) {
    e2e::Environment env = e2e::CurrentEnvironment();
    e2e::SetVariable(env, "LC_ALL", "C");
    e2e::SetVariable(env, "MANWIDTH", "200");
    const RunResult result =
        e2e::Run({"man", "--warnings", "--local-file", Staged(kManualPage)}, env);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    for (const char* text : {"ruvimo - browse folders of pictures", "KEYS", "MOUSE", "MENUS",
                             "FILES", "ENVIRONMENT", RUVIMO_HELP_DIR})
        EXPECT_NE(result.out.find(text), std::string::npos) << text;
}

// The installed binary, started on a display of its own, maps its main window, shows its
// layout, finds its help files in the installed help folder, and ends with status 0 when
// the window is closed, having saved its settings.
class InstalledProgram : public e2e::Scene {};

constexpr std::size_t kHelpMenu = 2;

TEST_F(InstalledProgram, StartsAndEndsWhenItsWindowIsClosed) {
    const std::string stage = sandbox.Root() + "/stage";
    const RunResult installed = InstallInto(stage);
    ASSERT_EQ(installed.status, 0) << installed.err;
    ASSERT_NO_FATAL_FAILURE(Start(stage + "/usr/bin/ruvimo"));
    const e2e::Rect client = ClientArea();
    EXPECT_TRUE(ShowsSoon({0, 0, client.width, client.height},
                          e2e::EmptyLayout(client.width, client.height), "layout"));
    // Neither the start-up folder nor the program's own holds the help files.
    ChooseMenuItem(kHelpMenu, "c");
    EXPECT_NE(WindowSoon("Ruvimo Help - Contents"), 0u) << "no help from " << RUVIMO_HELP_DIR;
    EXPECT_EQ(CloseMainWindow(), 0);
    EXPECT_NE(ReadText(sandbox.WindowsDirectory() + "/ruvimo.ini").find("[Prefs]"),
              std::string::npos);
}

} // namespace

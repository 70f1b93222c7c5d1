/*
 * Runs a program on a virtual X display inside a sandbox and checks what it shows by looking at
 * the screen from outside. A scene first prepares files, drives and variables, then starts the
 * program, which fills in the process and main window that almost all later calls rely on. Input
 * goes out as clicks and keys, while results are read back as window titles, window lists and
 * grabbed pixels. Since the program reacts in its own time, the checks poll until the state is
 * reached or the time runs out. Teardown ends whatever still runs and prints its log if the test
 * failed.
 */
#include "tests/e2e/scene.h"

#include "tests/e2e/main_layout.h"
#include "tests/e2e/menu_titles.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace e2e {
namespace {

// The layer's menu bar (SM_CYMENU) above the client area of a window with a menu.
constexpr int kMenuBarHeight = 20;

// The program on this X display, through Qt's X11 platform.
Environment XEnvironment(Environment env, const std::string& display) {
    SetVariable(env, "DISPLAY", display);
    RemoveVariable(env, "WAYLAND_DISPLAY");
    SetVariable(env, "QT_QPA_PLATFORM", "xcb");
    return env;
}

// Works only while a test is running, as GoogleTest has no current test info outside one. Suite
// and test name together keep the pictures of different tests apart.
std::string TestName() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

} // namespace

Environment ProgramEnvironment(const testdrv::Sandbox& sandbox, const std::string& addedDrives) {
    const std::string host = sandbox.Root() + "/host";
    // HOME comes first because its empty suffix creates the host folder itself, the parent that
    // the other four need.
    const std::pair<const char*, const char*> folders[] = {{"HOME", ""},
                                                           {"XDG_CONFIG_HOME", "/config"},
                                                           {"XDG_CACHE_HOME", "/cache"},
                                                           {"XDG_DATA_HOME", "/data"},
                                                           {"XDG_RUNTIME_DIR", "/runtime"}};
    Environment env = CurrentEnvironment();
    for (const auto& [name, sub] : folders) {
        // The result is not checked: on a second start in the same scene the folders already exist
        // and keep what the first run left.
        mkdir((host + sub).c_str(), 0700);
        SetVariable(env, name, host + sub);
    }
    // The added entries each begin with a semicolon, so they are appended to the inherited map as
    // they are. Without an inherited map or added drives the variable is left alone.
    if (const char* drives = std::getenv("RUVIMO_DRIVES"); drives && !addedDrives.empty())
        SetVariable(env, "RUVIMO_DRIVES", drives + addedDrives);
    SetVariable(env, "TZ", "UTC");
    SetVariable(env, "LC_ALL", "C.UTF-8");
    return env;
}

void SetChangeTime(const std::string& host, std::time_t changed) {
    if (changed == 0)
        return;
    // The first entry is the access time, the second the modification time.
    const timespec times[2] = {{changed, 0}, {changed, 0}};
    EXPECT_EQ(utimensat(AT_FDCWD, host.c_str(), times, 0), 0) << host;
}

std::string OutputPath(const std::string& file) {
    return std::string(RUVIMO_E2E_OUTPUT_DIR) + "/" + file;
}

void Scene::MakeFile(const std::string& name, const std::string& bytes, std::time_t changed) {
    testdrv::Sandbox::WriteFile(HostPath(name), bytes);
    // The time is set after the write, which would otherwise move it to now.
    SetChangeTime(HostPath(name), changed);
}

void Scene::MakeFolder(const std::string& name, std::time_t changed) {
    ASSERT_EQ(mkdir(HostPath(name).c_str(), 0700), 0) << name;
    SetChangeTime(HostPath(name), changed);
}

std::string Scene::AddDrive(char letter) {
    const std::string folder = sandbox.Root() + "/drive-" + letter;
    EXPECT_EQ(mkdir(folder.c_str(), 0700), 0) << folder;
    // For letter d this appends ";d=" and the folder's path. The string is read when the
    // environment is built, so a drive added after a start reaches only later starts.
    addedDrives += std::string(";") + letter + "=" + folder;
    return folder;
}

Environment Scene::ProgramEnvironment() const {
    // The namespace is spelled out because the member function of the same name hides the free
    // one.
    Environment env = XEnvironment(e2e::ProgramEnvironment(sandbox, addedDrives), display.Name());
    // Applied last, so a scene's own variables win over the display, locale and folder settings
    // above.
    for (const auto& [name, value] : programVariables)
        SetVariable(env, name, value);
    return env;
}

void Scene::SetProgramVariable(const std::string& name, const std::string& value) {
    programVariables.emplace_back(name, value);
}

void Scene::Start(const std::string& binary, const std::vector<std::string>& arguments) {
    ASSERT_NE(display.Connection(), nullptr) << display.Error();
    std::vector<std::string> argv{binary};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    program =
        std::make_unique<ChildProcess>(argv, ProgramEnvironment(), sandbox.Root() + "/program.log");
    ASSERT_TRUE(program->Started()) << "cannot start " << binary;
    // Also stops when the program has ended, so a crash at start-up fails at once instead of using
    // up the whole patience. The window is overwritten on each round, which drops the one from an
    // earlier start.
    PollUntil([this] {
        const std::vector<XWindow> windows = MappedTopLevels(display.Connection(), program->Pid());
        mainWindow = windows.empty() ? 0 : windows.front();
        return mainWindow != 0 || !program->Running();
    });
    ASSERT_NE(mainWindow, 0u) << binary << " mapped no window";
    // No window manager runs to hand out the focus, so the scene does it before any key is sent.
    ASSERT_TRUE(input.Focus(mainWindow));
}

// Takes env exactly as given: variables set on the scene are included only if the caller built env
// with the member ProgramEnvironment. Here program holds the launcher, and launchedPid the process
// that owns the window.
void Scene::StartThrough(const std::vector<std::string>& launcher, const Environment& env) {
    ASSERT_NE(display.Connection(), nullptr) << display.Error();
    program = std::make_unique<ChildProcess>(launcher, env, sandbox.Root() + "/program.log");
    ASSERT_TRUE(program->Started()) << "cannot start " << launcher.front();
    PollUntil([this] {
        for (XWindow w : MappedTopLevels(display.Connection(), 0))
            if (const pid_t pid = WindowProcess(display.Connection(), w); pid != program->Pid()) {
                mainWindow = w;
                launchedPid = pid;
            }
        return mainWindow != 0;
    });
    ASSERT_NE(mainWindow, 0u) << launcher.front() << " started no program that mapped a window";
    ASSERT_TRUE(input.Focus(mainWindow));
}

void Scene::TearDown() {
    if (launchedPid > 0) {
        RequestClose(display.Connection(), mainWindow);
        // Signal 0 delivers nothing and only tests whether the process still exists. The launched
        // program is not held as a ChildProcess, so it is watched by its pid.
        if (!PollUntil([this] { return kill(launchedPid, 0) != 0; }, std::chrono::seconds(5)))
            kill(launchedPid, SIGKILL);
    }
    // With no window there is nothing to send a close request to, and the program goes straight to
    // the kill below.
    if (program && program->Running() && mainWindow) {
        RequestClose(display.Connection(), mainWindow);
        program->WaitForExit(std::chrono::seconds(5));
    }
    if (program)
        program->Kill();
    // The log is read after the program has been ended, so its last output is included.
    if (HasFailure()) {
        std::ifstream log(sandbox.Root() + "/program.log");
        std::stringstream text;
        text << log.rdbuf();
        std::cout << "program output:\n" << text.str() << "\n";
    }
}

Rect Scene::ClientArea() const {
    const Rect r = RootRectangle(display.Connection(), mainWindow);
    // A window at y 0 and 500 high gives a client area at y 20 and 480 high. It is measured anew
    // on each call, so it follows a resize.
    return {r.x, r.y + kMenuBarHeight, r.width, r.height - kMenuBarHeight};
}

Image Scene::GrabClient(const Rect& r) const {
    const Rect client = ClientArea();
    return Grab(display.Connection(), {client.x + r.x, client.y + r.y, r.width, r.height});
}

testing::AssertionResult Scene::ShowsSoon(const Rect& r, const Image& expected,
                                          const std::string& name, int tolerance) const {
    Image shown;
    std::optional<Mismatch> difference;
    PollUntil([&] {
        // Kept outside the lambda, so the failure reports and saves the last picture compared.
        shown = GrabClient(r);
        difference = FirstDifference(expected, shown, tolerance);
        return !difference;
    });
    if (!difference)
        return testing::AssertionSuccess();
    // Differing sizes are reported at (-1, -1), which is no position and stays unshifted.
    // Otherwise x 5 in a rectangle at x 200 becomes 205.
    if (difference->x >= 0) {
        difference->x += r.x;
        difference->y += r.y;
    }
    const std::string base = OutputPath(TestName() + "." + name);
    WritePng(expected, base + ".expected.png");
    WritePng(shown, base + ".shown.png");
    return testing::AssertionFailure()
           << name << ", in client coordinates: " << Describe(*difference) << " (pictures in "
           << base << ".{expected,shown}.png)";
}

testing::AssertionResult Scene::TitleSoon(const std::string& title) const {
    std::string shown;
    if (PollUntil([&] { return (shown = WindowTitle(display.Connection(), mainWindow)) == title; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "the title reads \"" << shown << "\", not \"" << title << "\"";
}

testing::AssertionResult Scene::CurrentRowIs(int current, int rows) const {
    const Rect client = ClientArea();
    return ShowsSoon(RowBackgroundStrip(client.width, client.height, rows),
                     RowBackgrounds(current, rows), "row " + std::to_string(current) + " current");
}

void Scene::Click(int clientX, int clientY) const {
    const Rect client = ClientArea();
    EXPECT_TRUE(input.Click(client.x + clientX, client.y + clientY));
}

void Scene::DoubleClick(int clientX, int clientY) const {
    const Rect client = ClientArea();
    EXPECT_TRUE(input.DoubleClick(client.x + clientX, client.y + clientY));
}

void Scene::ClickOnScreen(int rootX, int rootY) const {
    EXPECT_TRUE(input.Click(rootX, rootY));
}

// Call it with the main window as the only one open, since a second mapped window is taken as the
// opened menu.
void Scene::ChooseMenuItem(std::size_t title, const std::string& key) const {
    Rect window;
    std::vector<int> titles;
    // The window may be mapped before it is placed and its menu bar drawn.
    PollUntil([&] {
        // Position and titles are read in the same round, so the click below fits the bar that was
        // grabbed.
        window = RootRectangle(display.Connection(), mainWindow);
        titles = MenuTitleCentres(
            Grab(display.Connection(), {window.x, window.y, window.width, kMenuBarHeight}));
        return title < titles.size();
    });
    ASSERT_LT(title, titles.size()) << "the menu bar shows " << titles.size() << " titles";
    // Titles are measured from the bar's left edge. The bar lies above the client area, so the
    // click is given in root coordinates.
    ClickOnScreen(window.x + titles[title], window.y + kMenuBarHeight / 2);
    // The menu takes the key once it is open.
    EXPECT_TRUE(PollUntil(
        [&] { return MappedTopLevels(display.Connection(), program->Pid()).size() > 1; }));
    Key(key);
}

XWindow Scene::WindowSoon(const std::string& title) const {
    XWindow found = 0;
    PollUntil([&] {
        for (XWindow w : MappedTopLevels(display.Connection(), program->Pid()))
            if (w != mainWindow && WindowTitle(display.Connection(), w) == title)
                found = w;
        return found != 0;
    });
    return found;
}

// A window that vanished with its program counts as gone too, so this can be asked after the
// program has exited.
bool Scene::GoneSoon(XWindow w) const {
    return PollUntil([&] {
        const std::vector<XWindow> windows = MappedTopLevels(display.Connection(), program->Pid());
        return std::find(windows.begin(), windows.end(), w) == windows.end();
    });
}

void Scene::Key(const std::string& keys) const {
    EXPECT_TRUE(input.Key(keys));
}

void Scene::ResizeClient(int width, int height) const {
    // The X window includes the menu bar: a client area of 600 x 400 asks for 600 x 420. The poll
    // then waits until the new size is in force, so later coordinates are right.
    ASSERT_TRUE(input.Resize(mainWindow, width, height + kMenuBarHeight));
    ASSERT_TRUE(PollUntil([&] {
        const Rect client = ClientArea();
        return client.width == width && client.height == height;
    })) << "the main window did not take a client area of "
        << width << " x " << height;
}

std::optional<int> Scene::CloseMainWindow() {
    RequestClose(display.Connection(), mainWindow);
    // Waits for the process started directly, which after StartThrough is the launcher.
    return program->WaitForExit(kPatience);
}

} // namespace e2e

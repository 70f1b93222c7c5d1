// One end-to-end scene: the real ruvimo binary on a virtual X server of its own, in a
// sandbox of its own (drive c: and z:, and any other drive the scene adds; settings,
// temporary files, home), driven with xdotool and checked on the screen.
//
// The server runs no window manager, so the top-level window has no decoration: its X
// window is the main window's client area with the 20-pixel menu bar above it.
#pragma once

#include "tests/driver/sandbox.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/screen_image.h"
#include "tests/e2e/virtual_display.h"
#include "tests/e2e/xdotool_input.h"

#include <chrono>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace e2e {

// How long a scene waits for the screen to show what it must.
inline constexpr std::chrono::milliseconds kPatience{15000};

// Asks condition every 20 ms until it holds or timeout has passed; whether it held.
template <class Condition>
bool PollUntil(Condition condition, std::chrono::milliseconds timeout = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class Scene : public testing::Test {
  protected:
    Scene() = default;
    // A scene on a virtual screen of this size.
    Scene(int screenWidth, int screenHeight) : display(screenWidth, screenHeight) {}

    // A file in drive c: (the sandbox's home folder), with its last change at a fixed time
    // when one is given (seconds since 1970).
    void MakeFile(const std::string& name, const std::string& bytes, std::time_t changed = 0);
    void MakeFolder(const std::string& name, std::time_t changed = 0);
    std::string HostPath(const std::string& name) const { return sandbox.Home() + "/" + name; }
    // Maps drive letter (one other than c: and z:) to a new empty folder of the sandbox, for
    // the program started afterwards; the folder's host path.
    std::string AddDrive(char letter);

    // Starts the program with its arguments and waits until its main window is mapped and
    // has the focus.
    void Start(const std::string& binary = RUVIMO_PROGRAM,
               const std::vector<std::string>& arguments = {});
    // Starts a launcher (its whole command line) that starts the program in turn, and waits
    // for a main window of any process but the launcher's; the program is ended at the end.
    void StartThrough(const std::vector<std::string>& launcher, const Environment& env);
    // The environment the program is started with.
    Environment ProgramEnvironment() const;
    // Sets an environment variable for the programs started afterwards.
    void SetProgramVariable(const std::string& name, const std::string& value);
    void TearDown() override;

    // The main window's client area, in root coordinates.
    Rect ClientArea() const;
    // A rectangle of the client area, as the screen shows it.
    Image GrabClient(const Rect& r) const;
    // Polls the screen until the client rectangle r shows expected, channels within
    // tolerance, or the patience runs out. On failure the expected and the shown pictures
    // are written as NAME.expected.png and NAME.shown.png beside the test.
    testing::AssertionResult ShowsSoon(const Rect& r, const Image& expected,
                                       const std::string& name, int tolerance = 0) const;
    testing::AssertionResult TitleSoon(const std::string& title) const;
    // Polls the list's first rows until row current of them is the current one (grey, the
    // others white).
    testing::AssertionResult CurrentRowIs(int current, int rows) const;

    void Click(int clientX, int clientY) const;
    void DoubleClick(int clientX, int clientY) const;
    void ClickOnScreen(int rootX, int rootY) const;
    void Key(const std::string& keys) const;
    // Chooses an item of the main window's menu: the menu whose title is the title-th from
    // the left of the bar (File 0, Features 1, Help 2), then the item by its mnemonic key.
    void ChooseMenuItem(std::size_t title, const std::string& key) const;
    // A mapped top-level window of the program, other than the main window, with this
    // title, once it shows; 0 when none shows in time.
    XWindow WindowSoon(const std::string& title) const;
    // Whether w is unmapped (or gone) in time.
    bool GoneSoon(XWindow w) const;
    // Resizes the main window to a client area of width x height.
    void ResizeClient(int width, int height) const;
    // Closes the main window as a window manager's close button does; the program's exit
    // status once it has ended.
    std::optional<int> CloseMainWindow();

    testdrv::Sandbox sandbox;
    VirtualDisplay display;
    XdotoolInput input{display.Name()};
    std::unique_ptr<ChildProcess> program;
    XWindow mainWindow = 0;

  private:
    std::string addedDrives; // ";d=/host/folder" entries after the sandbox's drive map
    pid_t launchedPid = 0;   // the program a launcher started
    std::vector<std::pair<std::string, std::string>> programVariables; // set over the program's
};

// The program's environment, without its display: every folder it may write (home, XDG
// folders) inside the sandbox; the drive map (with the drives a scene added), settings and
// temporary folders come from the sandbox already. Fixed zone and locale keep the list's
// text stable.
Environment ProgramEnvironment(const testdrv::Sandbox& sandbox, const std::string& addedDrives);

// Sets a host file's last change (seconds since 1970); 0 leaves it as it is.
void SetChangeTime(const std::string& host, std::time_t changed);

// Where scenes write the pictures they leave behind.
std::string OutputPath(const std::string& file);

} // namespace e2e

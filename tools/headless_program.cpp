/*
 * Sets up a private environment, starts the program hidden in it and takes it down again. Start
 * makes the work folder and sets the variables and message box hook before it calls StartProgram,
 * so that startup already runs with them. The last box's text is one string for the whole process,
 * whichever object is asked.
 */
#include "tools/headless_program.h"

#include "platform/message_box_hook.h"
#include "platform/win32.h"
#include "shell/startup.h"
#include "state/shell_state.h"

#include <cstdlib>
#include <sys/stat.h>

namespace {

std::string lastBox;

// A fresh folder for the settings and the temporary directory.
std::filesystem::path MakeWorkFolder() {
    // A TMPDIR that is not an absolute path is passed over for /tmp.
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/ruvimo-work-XXXXXX";
    // mkdtemp writes the chosen name over the X's in pattern, so the subfolders below land in the
    // new folder.
    if (!mkdtemp(pattern.data()))
        return {};
    for (const char* sub : {"/tmp", "/windir", "/runtime"})
        mkdir((pattern + sub).c_str(), 0700);
    return pattern;
}

void PointProgramAt(const std::filesystem::path& folder, const std::filesystem::path& work) {
    // The last argument 0 keeps a value the caller's environment already has; the drive map and
    // folders below are replaced whatever they were.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string drives = "c=" + folder.string() + ";z=" + work.string();
    setenv("RUVIMO_DRIVES", drives.c_str(), 1);
    setenv("RUVIMO_TMPDIR", (work / "tmp").c_str(), 1);
    setenv("RUVIMO_WINDIR", (work / "windir").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (work / "runtime").c_str(), 0);
    platform::SetMessageBoxHook([](const std::string& text, const std::string& caption, UINT) {
        lastBox = caption + ": " + text;
        return IDOK;
    });
}

} // namespace

bool HeadlessProgram::Start(const std::filesystem::path& folder) {
    work_ = MakeWorkFolder();
    if (work_.empty()) {
        failure_ = "cannot make a work folder";
        return false;
    }
    PointProgramAt(folder, work_);
    if (!StartProgram(GetModuleHandleA(nullptr), SW_HIDE, "")) {
        failure_ = "the program's windows could not be made";
        return false;
    }
    return true;
}

HeadlessProgram::~HeadlessProgram() {
    // The windows go before the folder the program was pointed at.
    if (IsWindow(Shell.MainWindow))
        DestroyWindow(Shell.MainWindow);
    // With an error code, remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code error;
    if (!work_.empty())
        std::filesystem::remove_all(work_, error);
}

std::string HeadlessProgram::LastBox() {
    return lastBox;
}

void HeadlessProgram::PumpAll() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

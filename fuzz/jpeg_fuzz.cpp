// The JPEG path on arbitrary bytes, inside the whole program started headless as ruvimo-dump
// starts it: the view pane's decode (StartJpegDecode and its thread, with its message boxes
// answered at once) and the synchronous decode of loads that do not draw (DecodeJpeg). The
// input's length picks the display rate and whether the view's decode is stopped as soon as
// its thread runs, as when the user selects another entry. After each input the decoder must
// be idle and hold neither its object nor its file.
#include "decode/background_decode.h"
#include "decode/decode_control.h"
#include "decode/display_surface.h"
#include "decode/jpeg_decoder.h"
#include "decode/readers.h"
#include "platform/message_box_hook.h"
#include "shell/startup.h"
#include "state/restart_request.h"
#include "state/settings.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace {

// One file under two names: a decode that fails makes the next decode of the same name show
// nothing (the guard against reloading it after the restart), and the other path's decode of
// the same input must still run.
constexpr const char* kViewPath = "c:\\view.jpg";
constexpr const char* kSyncPath = "c:\\sync.jpg";

std::filesystem::path work;
std::string pictureFile;

void RemoveWork() {
    std::error_code error;
    std::filesystem::remove_all(work, error);
}

// c: holds the picture, z: the settings, temporary and runtime directories.
bool MakeWork() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/jpeg-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return false;
    work = pattern;
    std::atexit(RemoveWork);
    for (const char* sub : {"pictures", "tmp", "windir", "runtime"})
        mkdir((work / sub).c_str(), 0700);
    pictureFile = (work / "pictures" / "view.jpg").string();
    std::fclose(std::fopen(pictureFile.c_str(), "wb"));
    std::filesystem::create_hard_link(pictureFile, work / "pictures" / "sync.jpg");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("RUVIMO_DRIVES", ("c=" + (work / "pictures").string() + ";z=" + work.string()).c_str(),
           1);
    setenv("RUVIMO_TMPDIR", (work / "tmp").c_str(), 1);
    setenv("RUVIMO_WINDIR", (work / "windir").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (work / "runtime").c_str(), 1);
    return true;
}

void WritePicture(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(pictureFile.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();
}

// The message loop answers a fatal error on the interface thread with its restart; here the
// next input is the restart.
void Guarded(void (*decode)()) {
    try {
        decode();
    } catch (const RestartRequest&) {
    }
}

// Serves the thread's message boxes while it decodes, as the loop would.
void WaitForDecode() {
    MSG msg;
    while (DecodeControl != Idle) {
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    StopDecode();
}

void CheckReleased() {
    if (DecodeControl != Idle || Jpeg.created || Jpeg.file)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!MakeWork())
        std::abort();
    platform::SetMessageBoxHook([](const std::string&, const std::string&, UINT) { return IDOK; });
    if (!StartProgram(GetModuleHandleA(nullptr), SW_HIDE))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WritePicture(data, size);
    Prefs.RateMode = static_cast<std::int32_t>(size % 3);
    ReportFlag = true;
    Guarded([] { StartJpegDecode(kViewPath); });
    if (size / 3 % 2)
        StopDecode();
    WaitForDecode();
    CheckReleased();
    ReportFlag = false;
    Guarded([] { DecodeJpeg(kSyncPath); });
    CheckReleased();
    return 0;
}

// The JPEG path on arbitrary bytes: the view pane's decode (StartJpegDecode and its thread,
// with its message boxes answered at once) and the synchronous decode of loads that do not
// draw (DecodeJpeg). The input's length picks the display rate and whether the view's decode
// is stopped as soon as its thread runs, as when the user selects another entry. After each
// input the decoder must be idle and hold neither its object nor its file.
#include "decode/jpeg/background_decode.h"
#include "decode/jpeg/decode_control.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/surface/display_surface.h"
#include "fuzz/picture_file.h"
#include "state/restart_request.h"
#include "state/settings.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// The message loop answers a fatal error on the interface thread with its restart; here the
// next input is the restart.
void Guarded(void (*decode)(const char*), const char* path) {
    try {
        decode(path);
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* path = FuzzPictureFile(data, size);
    Prefs.RateMode = static_cast<std::int32_t>(size % 3);
    ReportFlag = true;
    Guarded(StartJpegDecode, path);
    if (size / 3 % 2)
        StopDecode();
    WaitForDecode();
    CheckReleased();
    // A failed view decode makes the next decode of the same file show nothing (the guard
    // against reloading it after the restart); the synchronous path must still run on it.
    SkippedAfterRestart(path);
    ReportFlag = false;
    Guarded(DecodeJpeg, path);
    CheckReleased();
    return 0;
}

// Decoding a 6000 x 4000 photo-like JPEG: DecodeJpeg against djpeg's fast decode of the same
// file in the same run, and the time from the start of a background decode to its first band
// of rows on screen.
#include "bench/against_reference.h"
#include "bench/photo_jpeg.h"
#include "decode/jpeg/background_decode.h"
#include "decode/jpeg/decode_control.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/surface/display_surface.h"
#include "platform/message_box_hook.h"
#include "shell/startup.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "state/view_state.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using bench::BestOf;
using bench::Clock;
using bench::MillisecondsSince;

// After writing one photo-like JPEG file and starting the program offscreen, the benchmark takes
// three kinds of measurement from it. The first sets a whole foreground decode against djpeg, the
// second watches the row counter of a background decode until the first band is done, and the
// third posts messages while such a decode runs. The first two keep the least of several runs, but
// the last keeps the longest wait of a single decode, since there the worst case is what matters.
// Each background decode is stopped before the next begins.
constexpr int kWidth = 6000, kHeight = 4000, kRuns = 5;

// The background decode at rate 1, from its start until the first band has been copied.
double FirstRows() {
    Prefs.RateMode = 1;
    const Clock::time_point start = Clock::now();
    StartJpegDecode("photo.jpg");
    // The decode advances this row while this thread reads it, so it is read atomically. The loop
    // ends once the row passes 8, or when the decode stops running, which keeps it from spinning
    // for ever.
    std::atomic_ref<std::int32_t> row(Jpeg.row);
    while (row.load() <= 8 && DecodeControl == Running) {
    }
    // Taken before StopDecode, whose time does not belong to the first band.
    const double took = MillisecondsSince(start);
    StopDecode();
    return took;
}

// The longest wait for a posted message to be dispatched while a rate 1 decode runs.
double LongestAnswer() {
    Prefs.RateMode = 1;
    StartJpegDecode("photo.jpg");
    double longest = 0;
    while (DecodeControl == Running) {
        const Clock::time_point posted = Clock::now();
        // WM_NULL asks nothing of the window, so the time is that of waiting and dispatching, not
        // of work the message causes.
        PostMessageA(Shell.MainWindow, WM_NULL, 0, 0);
        MSG msg;
        while (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        DispatchMessageA(&msg);
        longest = std::max(longest, MillisecondsSince(posted));
    }
    StopDecode();
    return longest;
}

} // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ruvimo-jpeg-bench";
    std::filesystem::create_directories(folder / "tmp");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("RUVIMO_DRIVES", ("c=" + folder.string()).c_str(), 1);
    setenv("RUVIMO_TMPDIR", (folder / "tmp").c_str(), 1);
    setenv("RUVIMO_WINDIR", (folder / "tmp").c_str(), 1);
    platform::SetMessageBoxHook([](const std::string&, const std::string&, UINT) { return IDOK; });
    const std::string photo = (folder / "photo.jpg").string();
    WritePhoto(photo, kWidth, kHeight);
    if (!StartProgram(GetModuleHandleA(nullptr), SW_SHOW, ""))
        return 1;
    GetClientRect(Shell.ViewPane, &View.PaneRect);
    ReportFlag = false;

    const std::string djpeg = "djpeg -dct fast -nosmooth -ppm -outfile /dev/null '" + photo + "'";
    const std::optional<bench::Times> times =
        bench::TimeAgainstCommand(djpeg, kRuns, [] { DecodeJpeg("photo.jpg"); });
    if (!times) {
        std::filesystem::remove_all(folder);
        return 1;
    }
    ReportFlag = true;
    const double firstRows = BestOf(kRuns, FirstRows);
    const double answer = LongestAnswer();
    const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    bench::PrintRatio("DecodeJpeg " + size, "djpeg -dct fast -nosmooth", *times, 1.10);
    std::printf("background decode, start to first rows on screen at rate 1: %.1f ms (%.2f of "
                "djpeg's whole decode)\n",
                firstRows, firstRows / times->reference);
    std::printf("longest wait for a posted message while a decode runs: %.1f ms (target <= 20)\n",
                answer);
    std::filesystem::remove_all(folder);
    return 0;
}

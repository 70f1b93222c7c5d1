// Stepping to the next of 30 photos of 6000 x 4000 with the neighbours decoded ahead: from the
// key until the picture is painted whole, the worker left idle between steps as a user looks at
// each photo; the median, against the same steps with the option off in the same run.
// --fit: with the option FitLarge.
#include "bench/bench_timing.h"
#include "bench/photo_jpeg.h"
#include "browser/key_commands.h"
#include "browser/neighbours_ahead.h"
#include "catalog/file_entry.h"
#include "decode/jpeg/decode_control.h"
#include "decode/surface/display_surface.h"
#include "state/browsing_state.h"
#include "state/options.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "state/view_state.h"
#include "tools/headless_program.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

using bench::Clock;
using bench::MillisecondsSince;

constexpr int kWidth = 6000, kHeight = 4000, kPhotos = 30, kDistinct = 4;

// The hidden pane gets no paint of its own: it is painted as the message would.
void Paint() {
    SendMessageA(Shell.ViewPane, WM_PAINT, 0, 0);
}

// Messages handled until the view's decode has ended and no neighbour waits or decodes.
void Settle() {
    if (Browse.LoadPending)
        Paint();
    do
        HeadlessProgram::PumpAll();
    while (DecodeControl != Idle || !NeighboursSettled());
}

// Down, painted at once, until the picture is whole on screen (a JPEG decode ended).
double Step() {
    const Clock::time_point start = Clock::now();
    HandleKey(VK_DOWN);
    Paint();
    while (DecodeControl != Idle) {
    }
    return MillisecondsSince(start);
}

double MedianStep(bool ahead) {
    Opts.DecodeNeighbours = ahead ? 1 : 0;
    DropNeighbours();
    Table.CurrentIndex = 0;
    Browse.LoadPending = true;
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
    Settle();
    std::vector<double> steps;
    while (Table.CurrentIndex + 1 < Table.Count) {
        steps.push_back(Step());
        Settle();
    }
    std::sort(steps.begin(), steps.end());
    return steps.empty() ? 0.0 : steps[steps.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const bool fit = argc > 1 && std::strcmp(argv[1], "--fit") == 0;
    // Made once and kept: making 30 photos of 24 MP takes longer than the run.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ruvimo-neighbours-bench";
    if (!std::filesystem::exists(folder / PhotoName(kPhotos - 1)))
        MakePhotoFolder(folder, kPhotos, kDistinct, kWidth, kHeight);
    HeadlessProgram program;
    if (!program.Start(folder)) {
        std::fprintf(stderr, "%s\n", program.Failure().c_str());
        return 1;
    }
    Opts.FitLarge = fit ? 1 : 0;
    Prefs.RateMode = 1;
    const double off = MedianStep(false);
    const double ahead = MedianStep(true);
    std::printf("step to the next of %d photos of %d x %d%s, key to painted whole: median %.1f ms "
                "with the neighbours ahead (target <= 10 ms), %.1f ms without\n",
                kPhotos, kWidth, kHeight, fit ? ", fitted" : "", ahead, off);
    return ahead <= 10.0 ? 0 : 1;
}

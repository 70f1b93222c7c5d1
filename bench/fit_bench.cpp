// A 6000 x 4000 photo fitted to the view pane: from the start of its load until the decode
// thread has painted it whole, reduced, against djpeg's decode of the same file at 1/8 in the
// same run; and the same photo loaded as a slide fitted to the screen, decoded at the scale
// above the fit, against its decode whole.
#include "bench/bench_timing.h"
#include "bench/photo_jpeg.h"
#include "decode/jpeg/background_decode.h"
#include "decode/jpeg/decode_control.h"
#include "decode/load_picture.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/load_scale.h"
#include "state/options.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "state/view_state.h"
#include "tools/headless_program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

using bench::BestOf;
using bench::Clock;
using bench::MillisecondsSince;

constexpr int kWidth = 6000, kHeight = 4000, kRuns = 7;

// The load at rate 1 until the decode thread has ended, its last paint done.
double FittedOnScreen() {
    const Clock::time_point start = Clock::now();
    LoadPicture(Table.CurrentIndex, true);
    while (DecodeControl != Idle) {
    }
    const double took = MillisecondsSince(start);
    StopDecode();
    return took;
}

// The photo loaded as a slide is, fitted to a screen's box or (without one) whole.
double SlideLoaded(const PictureSize* screen) {
    const Clock::time_point start = Clock::now();
    if (screen) {
        const FitLoadsInto fit(*screen);
        LoadPictureToCopy(Table.CurrentIndex);
    } else {
        LoadPictureToCopy(Table.CurrentIndex);
    }
    return MillisecondsSince(start);
}

void PrintSlideTimes() {
    const PictureSize screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const double scaled = BestOf(kRuns, [&] { return SlideLoaded(&screen); });
    const std::int32_t decodedWidth = Surface.header.biWidth;
    const double whole = BestOf(kRuns, [] { return SlideLoaded(nullptr); });
    std::printf("slide of the %dx%d JPEG on a %d x %d screen: decoded %d wide %.1f ms, whole "
                "%.1f ms, ratio %.2f\n",
                kWidth, kHeight, screen.width, screen.height, decodedWidth, scaled, whole,
                scaled / whole);
}

} // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ruvimo-fit-bench";
    std::filesystem::create_directories(folder);
    const std::string photo = (folder / "photo.jpg").string();
    WritePhoto(photo, kWidth, kHeight);
    HeadlessProgram program;
    if (!program.Start(folder)) {
        std::fprintf(stderr, "%s\n", program.Failure().c_str());
        return 1;
    }
    for (int i = 0; i < Table.Count; ++i)
        if (std::strcmp(Table.storage[i].Name, "photo.jpg") == 0)
            Table.CurrentIndex = i;
    GetClientRect(Shell.ViewPane, &View.PaneRect);
    Opts.FitLarge = 1;
    Prefs.RateMode = 1;
    ReportFlag = true;

    const std::string djpeg =
        "djpeg -scale 1/8 -dct fast -nosmooth -ppm -outfile /dev/null '" + photo + "'";
    const double reference = BestOf(kRuns, [&] {
        const Clock::time_point start = Clock::now();
        if (std::system(djpeg.c_str()) != 0)
            std::fprintf(stderr, "djpeg failed\n");
        return MillisecondsSince(start);
    });
    const double ours = BestOf(kRuns, FittedOnScreen);
    const bool fitted = NaturalWidth() == kWidth && Place.shownWidth < kWidth;
    if (fitted)
        std::printf("fitted %dx%d JPEG, load to painted whole in a %d x %d pane (%d x %d shown, "
                    "decoded %d x %d): %.1f ms, djpeg -scale 1/8: %.1f ms, ratio %.2f "
                    "(target <= 1.50)\n",
                    kWidth, kHeight, static_cast<int>(View.PaneRect.right),
                    static_cast<int>(View.PaneRect.bottom), Place.shownWidth, Place.shownHeight,
                    Surface.header.biWidth, Surface.header.biHeight, ours, reference,
                    ours / reference);
    else
        std::fprintf(stderr, "the load left no fitted %d x %d picture\n", kWidth, kHeight);
    PrintSlideTimes();
    std::filesystem::remove_all(folder);
    return fitted ? 0 : 1;
}

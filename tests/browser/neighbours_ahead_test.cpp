// With the option DecodeNeighbours the next picture is decoded ahead and a step to it shows it
// without reading its file again; a file changed since, a rescan, a change of folder or the
// option off make the step load the file as usual. A neighbour decoded reduced for the fitted
// pane ends up in the surface as the view's own reduced decode leaves it.
#include "browser/key_commands.h"
#include "browser/neighbours_ahead.h"
#include "catalog/directory_watcher.h"
#include "catalog/enter_directory.h"
#include "catalog/rescan.h"
#include "decode/jpeg/decode_control.h"
#include "decode/surface/display_surface.h"
#include "state/options.h"
#include "state/settings.h"
#include "state/view_state.h"
#include "tests/decode/recorded_files.h"
#include "tests/decode/surface_fixture.h"
#include "tests/program/program_fixture.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace surface_test;
using testdrv::Pixel;

constexpr COLORREF kGreen = RGB(40, 200, 40);
constexpr COLORREF kRed = RGB(220, 40, 40);

// A width x height JPEG file: one colour, or (colour 0) a pattern that shows any difference
// of scale, turn or filter; with markers; padded to size bytes when size is given.
std::string Photo(int width, int height, COLORREF colour,
                  std::vector<std::pair<int, std::string>> markers = {}, std::size_t size = 0) {
    jpeg_test::Samples s{width, height, 3, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const COLORREF c = colour ? colour : RGB(x * 7, y * 5, (x ^ y) & 0xFF);
            s.data.insert(s.data.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
        }
    std::string bytes = jpeg_test::Compress(s, {.quality = 90, .markers = std::move(markers)});
    if (bytes.size() < size)
        bytes.resize(size, '\0'); // the library reads nothing after the picture's end
    return bytes;
}

bool Near(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 12 &&
           std::abs(GetGValue(a) - GetGValue(b)) <= 12 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 12;
}

struct Shown {
    std::vector<std::uint8_t> pixels;
    std::int32_t width, height, naturalWidth, naturalHeight;
    bool operator==(const Shown&) const = default;
};

Shown SurfaceNow() {
    const auto* bits = Surface.bits;
    const std::size_t bytes = Stride(Surface.header.biWidth, 24) * Surface.header.biHeight;
    return {bits ? std::vector<std::uint8_t>(bits, bits + bytes) : std::vector<std::uint8_t>{},
            Surface.header.biWidth, Surface.header.biHeight, Surface.naturalWidth,
            Surface.naturalHeight};
}

class NeighboursAhead : public ProgramTest {
  protected:
    void TearDown() override {
        Opts = Options{};
        Prefs.SlowDctFlag = Prefs.FancyUpFlag = 0;
        ProgramTest::TearDown();
    }

    std::string PathOf(const char* name) const { return sandbox.Home() + "/" + name; }

    void Write(const char* name, const std::string& bytes) const {
        testdrv::Sandbox::WriteFile(PathOf(name), bytes);
    }

    // name replaced by bytes, its time then set back or moved on by shift.
    void Replace(const char* name, const std::string& bytes, std::chrono::seconds shift) const {
        const auto time = std::filesystem::last_write_time(PathOf(name));
        Write(name, bytes);
        std::filesystem::last_write_time(PathOf(name), time + shift);
    }

    // The program on the written files, without its directory watcher: the rescans the test
    // makes are the only ones, never one of its own writes arriving between a decode ahead and
    // the step.
    void StartUnwatched() {
        Start();
        StopWatcher();
        testdrv::Pump();
    }

    static void Settle() {
        EXPECT_TRUE(testdrv::PumpUntil(
            [] { return !Browse.LoadPending && DecodeControl == Idle && NeighboursSettled(); }));
        testdrv::Pump();
    }

    static void Show(const char* name) {
        Table.CurrentIndex = EntryNamed(name);
        Browse.LoadPending = true;
        InvalidateRect(Shell.ViewPane, nullptr, FALSE);
        Settle();
    }

    static void StepDown() {
        HandleKey(VK_DOWN);
        Settle();
    }
};

TEST_F(NeighboursAhead, AStepShowsThePictureDecodedAheadUnlessItsFileOrFolderChangedSince) {
    const std::string green = Photo(64, 48, kGreen);
    const std::string red = Photo(64, 48, kRed, {}, green.size());
    const std::string redLonger = Photo(64, 48, kRed, {}, green.size() + 1);
    struct Case {
        const char* what;
        bool option;
        std::function<void()> between; // after the neighbour is decoded ahead, before the step
        COLORREF shown;
    };
    const std::vector<Case> cases = {
        {"same size and time", true, [&] { Replace("b.jpg", red, {}); }, kGreen},
        {"time changed", true, [&] { Replace("b.jpg", red, std::chrono::seconds(10)); }, kRed},
        {"size changed", true, [&] { Replace("b.jpg", redLonger, {}); }, kRed},
        {"a rescan", true,
         [&] {
             Replace("b.jpg", red, {});
             Rescan();
         },
         kRed},
        {"the folder left and entered again", true,
         [&] {
             Replace("b.jpg", red, {});
             EnterDirectory("sub");
             EnterDirectory("..");
         },
         kRed},
        {"the option off", false, [&] { Replace("b.jpg", red, {}); }, kRed},
    };
    MakeDirectory("sub");
    Write("a.jpg", green);
    Write("b.jpg", green);
    StartUnwatched();
    SizeViewPane(400, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("b.jpg", green);
        Opts.DecodeNeighbours = c.option;
        Show("a.jpg");
        c.between();
        Table.CurrentIndex = EntryNamed("a.jpg"); // a folder change starts at the top
        StepDown();
        ASSERT_EQ(Table.CurrentIndex, EntryNamed("b.jpg"));
        EXPECT_TRUE(Near(Pixel(Shell.ViewPane, 200, 150), c.shown));
    }
}

TEST_F(NeighboursAhead, AFittedNeighbourIsInTheSurfaceAsTheViewsOwnReducedDecodeLeavesIt) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> markers;
        std::int32_t slowAndFancy;
    };
    const std::vector<Case> cases = {
        {"upright", {}, 0},
        {"turned on its side", {recorded_test::ExifMarker(6)}, 0},
        {"slow DCT and fancy upsampling", {}, 1},
    };
    Write("a.jpg", Photo(64, 48, kGreen));
    Write("b.jpg", Photo(64, 48, kGreen));
    StartUnwatched();
    Opts.FitLarge = 1;
    Opts.DecodeNeighbours = 1;
    SizeViewPane(400, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs.SlowDctFlag = Prefs.FancyUpFlag = c.slowAndFancy;
        const std::string photo = Photo(2000, 1000, 0, c.markers);
        Write("b.jpg", photo);
        Show("a.jpg");
        // Another picture of the same size and time: only the one decoded ahead is the photo.
        Replace("b.jpg", Photo(200, 100, kRed, {}, photo.size()), {});
        StepDown();
        const Shown ahead = SurfaceNow();
        Replace("b.jpg", photo, std::chrono::seconds(10));
        Show("b.jpg");
        const Shown own = SurfaceNow();
        EXPECT_LT(own.width, 2000) << "decoded reduced";
        EXPECT_GT(own.naturalWidth, 0);
        EXPECT_TRUE(ahead == own) << ahead.width << " x " << ahead.height << " of "
                                  << ahead.naturalWidth << " against " << own.width << " x "
                                  << own.height << " of " << own.naturalWidth;
    }
}

} // namespace

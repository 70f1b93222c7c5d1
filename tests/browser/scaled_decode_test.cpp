// With the option FitLarge a slide, a picture window and a WebP picture in the view pane are
// decoded no larger than they are shown: a JPEG file at the library's scale M/8 above the fit,
// a WebP file at the fitted size itself. The pixels are the reference decoder's at that scale,
// reduced by the same area filter; the picture keeps its own size for the title and a zoom
// past the decode reads it again.
#include "catalog/rescan.h"
#include "decode/jpeg/decode_control.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_bitmap.h"
#include "slideshow/slideshow.h"
#include "state/options.h"
#include "state/slide_window.h"
#include "state/view_state.h"
#include "tests/browser/wheel_turn.h"
#include "tests/decode/jpeg_fixture.h"
#include "tests/decode/recorded_files.h"
#include "tests/decode/surface_fixture.h"
#include "tests/decode/webp_files.h"
#include "tests/program/program_fixture.h"

#include <cstring>
#include <string>
#include <webp/decode.h>

namespace {

using jpeg_test::Rgb;
using namespace surface_test;

// The fast decode's options, as djpeg names them.
const std::string kFastOptions = " -dct fast -nosmooth";

// The picture reduced to width x height by the layer's area filter, which the slideshow and
// the picture windows reduce with.
Rgb Reduced(const Rgb& picture, int width, int height) {
    const auto rowBytes = [](int w) { return static_cast<std::size_t>(SurfaceStride(w, 24)); };
    const BITMAPINFO from = TrueColourLayout(picture.width, picture.height);
    const BITMAPINFO to = TrueColourLayout(width, height);
    void* fromBits = nullptr;
    void* toBits = nullptr;
    HBITMAP source = CreateDIBSection(nullptr, &from, DIB_RGB_COLORS, &fromBits, nullptr, 0);
    HBITMAP target = CreateDIBSection(nullptr, &to, DIB_RGB_COLORS, &toBits, nullptr, 0);
    auto* in = static_cast<std::uint8_t*>(fromBits);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            for (int c = 0; c < 3; ++c)
                in[rowBytes(picture.width) * (picture.height - 1 - y) + 3 * x + c] =
                    picture.data[3 * (static_cast<std::size_t>(y) * picture.width + x) + 2 - c];
    HDC sourceDc = CreateCompatibleDC(nullptr);
    HDC targetDc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldSource = SelectObject(sourceDc, source);
    HGDIOBJ oldTarget = SelectObject(targetDc, target);
    SetStretchBltMode(targetDc, HALFTONE);
    StretchBlt(targetDc, 0, 0, width, height, sourceDc, 0, 0, picture.width, picture.height,
               SRCCOPY);
    Rgb reduced{width, height, {}};
    const auto* out = static_cast<const std::uint8_t*>(toBits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = out + rowBytes(width) * (height - 1 - y) + 3 * x;
            reduced.data.insert(reduced.data.end(), {p[2], p[1], p[0]});
        }
    SelectObject(sourceDc, oldSource);
    SelectObject(targetDc, oldTarget);
    DeleteDC(sourceDc);
    DeleteDC(targetDc);
    DeleteObject(source);
    DeleteObject(target);
    return reduced;
}

// What a device context shows from (left, top), width x height pixels.
Rgb Shown(HDC dc, int left, int top, int width, int height) {
    Rgb shown{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const COLORREF c = GetPixel(dc, left + x, top + y);
            shown.data.insert(shown.data.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
        }
    return shown;
}

std::string Title() {
    char title[300];
    GetWindowTextA(Shell.MainWindow, title, sizeof title);
    return title;
}

class ScaledDecode : public ProgramTest {
  protected:
    void TearDown() override {
        if (SlideWindow)
            DestroyWindow(SlideWindow);
        Opts = Options{};
        View.Zoom = 0;
        ProgramTest::TearDown();
    }

    std::string Host(const std::string& name) { return sandbox.Home() + "/" + name; }

    // A photo-like JPEG file, recording the orientation unless it is 1, written once the program
    // runs (the screen's size is known from then) and found by a scan.
    void WriteJpeg(const std::string& name, int width, int height, int orientation = 1) {
        jpeg_test::CompressOptions options{.quality = 90};
        if (orientation != 1)
            options.markers.push_back(recorded_test::ExifMarker(orientation));
        testdrv::Sandbox::WriteFile(
            Host(name), jpeg_test::Compress(jpeg_test::MakeSamples(width, height, 3), options));
        Rescan();
        WaitForLoads();
    }

    static void WaitForLoads() {
        EXPECT_TRUE(
            testdrv::PumpUntil([] { return !Browse.LoadPending && DecodeControl == Idle; }));
        testdrv::Pump();
    }

    static void Walk(const char* name) {
        Table.CurrentIndex = EntryNamed(name);
        ASSERT_GE(Table.CurrentIndex, 0) << name;
        Browse.LoadPending = true;
        InvalidateRect(Shell.ViewPane, nullptr, FALSE);
        WaitForLoads();
    }

    // The slideshow's first slide, shown.
    static void ShowFirstSlide() {
        StartSlideshow();
        testdrv::Pump();
        ASSERT_TRUE(SlideWindow);
        KillTimer(SlideWindow, 1);
        SendMessageA(SlideWindow, WM_TIMER, 1, 0);
        testdrv::Pump();
    }
};

TEST_F(ScaledDecode, ASlideIsDecodedAtTheScaleAboveTheScreenAndWithoutTheFitWhole) {
    Start();
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // Three screens wide: fitted to a third, which 3/8 covers and 2/8 does not.
    const int width = 3 * screenWidth;
    const int height = screenWidth;
    WriteJpeg("big.jpg", width, height);
    Opts.FitLarge = 1;
    ShowFirstSlide();
    ASSERT_EQ(Surface.header.biWidth, (3 * width + 7) / 8);
    ASSERT_EQ(Surface.header.biHeight, (3 * height + 7) / 8);
    EXPECT_NE(Title().find("Size: " + std::to_string(width) + " X " + std::to_string(height)),
              std::string::npos)
        << Title();
    // The same library at the same options decodes the same pixels, and the same filter
    // reduces them: nothing is left to differ.
    const Rgb reference = jpeg_test::Djpeg(Host("big.jpg"), "-scale 3/8" + kFastOptions);
    EXPECT_TRUE(jpeg_test::SurfaceColours() == reference);
    const int shownHeight = (screenWidth + 1) / 3;
    const int top = (screenHeight - shownHeight) / 2;
    HDC dc = GetDC(SlideWindow);
    EXPECT_TRUE(Shown(dc, 0, top, screenWidth, shownHeight) ==
                Reduced(reference, screenWidth, shownHeight));
    ReleaseDC(SlideWindow, dc);
    DestroyWindow(SlideWindow);
    WaitForLoads();

    Opts.FitLarge = 0;
    ShowFirstSlide();
    EXPECT_EQ(Surface.header.biWidth, width);
    EXPECT_EQ(Surface.header.biHeight, height);
    EXPECT_EQ(Surface.naturalWidth, 0);
}

TEST_F(ScaledDecode, APictureWindowDecodesATurnedPhotoAtTheScaleAboveItsFitAsTurned) {
    Start();
    const int clientHeight = GetSystemMetrics(SM_CYSCREEN) - 25;
    // Stored four client heights wide, one high, turned a quarter: fitted to a quarter, which
    // 2/8 covers. As stored it would be fitted to the width, and need 3/8.
    const int stored = 4 * clientHeight;
    WriteJpeg("turned.jpg", stored, clientHeight, 6);
    Opts.FitLarge = 1;
    Walk("turned.jpg");
    testdrv::Click(Shell.ViewPane, 20, 20, true);
    testdrv::Pump();
    const FileEntry& entry = Table.storage[Table.CurrentIndex];
    ASSERT_TRUE(IsWindow(entry.PicWindow));
    EXPECT_EQ(Surface.header.biWidth, (2 * clientHeight + 7) / 8);
    EXPECT_EQ(Surface.header.biHeight, (2 * stored + 7) / 8);
    EXPECT_EQ(NaturalWidth(), clientHeight);
    EXPECT_EQ(NaturalHeight(), stored);
    const int copyWidth = (clientHeight + 2) / 4;
    EXPECT_EQ(entry.PicWidth, copyWidth);
    EXPECT_EQ(entry.PicHeight, clientHeight);
    const Rgb reference =
        recorded_test::Turned(jpeg_test::Djpeg(Host("turned.jpg"), "-scale 2/8" + kFastOptions), 6);
    EXPECT_TRUE(Shown(entry.PicDC, 0, 0, copyWidth, clientHeight) ==
                Reduced(reference, copyWidth, clientHeight));
}

// Lossy, so that the library's scaling has detail to filter.
std::string PhotoWebp(int width, int height) {
    return webp_test::Encode(
        webp_test::Make(width, height,
                        [](int x, int y) {
                            return std::array<std::uint8_t, 4>{
                                static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                                static_cast<std::uint8_t>((x ^ y) & 0xF0), 255};
                        }),
        false);
}

// The library's own decode of the file scaled to width x height, as red, green, blue.
Rgb LibraryScaled(const std::string& file, int width, int height) {
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    config.options.use_scaling = 1;
    config.options.scaled_width = width;
    config.options.scaled_height = height;
    config.output.colorspace = MODE_RGB;
    Rgb rgb{width, height, {}};
    if (WebPDecode(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), &config) ==
        VP8_STATUS_OK) {
        const std::uint8_t* out = config.output.u.RGBA.rgba;
        rgb.data.assign(out, out + 3 * static_cast<std::size_t>(width) * height);
    }
    WebPFreeDecBuffer(&config.output);
    return rgb;
}

TEST_F(ScaledDecode, AWebpPictureFittedToThePaneIsDecodedAtTheFitAndAZoomToItsSizeReadsItWhole) {
    const std::string file = PhotoWebp(2000, 1000);
    testdrv::Sandbox::WriteFile(Host("wide.webp"), file);
    Start();
    Opts.FitLarge = 1;
    SizeViewPane(400, 300);
    Walk("wide.webp");
    ASSERT_EQ(Surface.header.biWidth, 400);
    ASSERT_EQ(Surface.header.biHeight, 200);
    EXPECT_FALSE(ShownScaled()) << "shown as decoded";
    EXPECT_TRUE(jpeg_test::SurfaceColours() == LibraryScaled(file, 400, 200));
    EXPECT_NE(Title().find("Size: 2000 X 1000"), std::string::npos) << Title();

    for (int notch = 0; notch < 3; ++notch) { // 1/4, 1/2, the picture's own size
        wheel_test::Turn(Shell.ViewPane, 120, 200, 150);
        WaitForLoads();
    }
    EXPECT_EQ(Place.shownWidth, 2000);
    EXPECT_EQ(Surface.header.biWidth, 2000);
    EXPECT_EQ(Surface.header.biHeight, 1000);
    EXPECT_EQ(Surface.naturalWidth, 0);
}

TEST_F(ScaledDecode, AWebpPictureTurnedOnItsSideIsDecodedAtItsTurnedFitAndKeepsItsTurnedSize) {
    using namespace webp_test;
    const std::string simple = PhotoWebp(2000, 1000);
    testdrv::Sandbox::WriteFile(Host("turned.webp"),
                                Riff(Vp8x(kExifFlag, 2000, 1000) + ChunksOf(simple) +
                                     Chunk("EXIF", recorded_test::ExifBlock(6))));
    Start();
    Opts.FitLarge = 1;
    SizeViewPane(400, 300);
    Walk("turned.webp");
    // Shown 1000 x 2000, fitted at 0.15: 150 x 300, decoded as stored at 300 x 150.
    EXPECT_EQ(Surface.header.biWidth, 150);
    EXPECT_EQ(Surface.header.biHeight, 300);
    EXPECT_EQ(NaturalWidth(), 1000);
    EXPECT_EQ(NaturalHeight(), 2000);
    EXPECT_EQ(Place.shownWidth, 150);
    EXPECT_NE(Title().find("Size: 1000 X 2000"), std::string::npos) << Title();
    EXPECT_TRUE(jpeg_test::SurfaceColours() ==
                recorded_test::Turned(LibraryScaled(simple, 300, 150), 6));
}

} // namespace

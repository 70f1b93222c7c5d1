// Picture windows: what a right click opens, the copy each keeps while the browser moves on,
// and their end at every scan and at shutdown.
#include "browser/picture_window.h"
#include "catalog/directory_scan.h"
#include "catalog/enter_directory.h"
#include "state/browsing_state.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "tests/decode/jpeg_fixture.h"
#include "tests/decode/surface_fixture.h"
#include "tests/program/program_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using surface_test::Alive;
using surface_test::EntryNamed;
using testdrv::Pump;

bool AliveDc(HDC dc) {
    return platform::gdi::Dcs().Get(platform::gdi::Raw(dc)) != nullptr;
}

class PictureWindow : public ProgramTest {
  protected:
    void Write(const std::string& name, int width, int height) {
        testdrv::Sandbox::WriteFile(Host(name),
                                    jpeg_test::Compress(jpeg_test::MakeSamples(width, height, 3)));
    }
    std::string Host(const std::string& name) { return sandbox.Home() + "/" + name; }

    // A right click on the entry's list row, as the user opens a window.
    HWND RightClick(const char* name) {
        const int index = EntryNamed(name);
        EXPECT_GE(index, 0) << name;
        testdrv::Click(Shell.ListPane, 20, (index - Browse.ListTop) * kListRowHeight + 7, true);
        Pump();
        return index >= 0 ? Table.storage[index].PicWindow : nullptr;
    }

    // The window's client area against djpeg's decoding of the file, over width x height.
    static void ExpectShows(HWND window, const std::string& host, int width, int height) {
        const jpeg_test::Rgb reference = jpeg_test::Djpeg(host, "-dct fast -nosmooth");
        ASSERT_GE(reference.width, width);
        ASSERT_GE(reference.height, height);
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* p =
                    &reference.data[3 * (static_cast<std::size_t>(y) * reference.width + x)];
                wrong += testdrv::Pixel(window, x, y) != RGB(p[0], p[1], p[2]);
            }
        EXPECT_EQ(wrong, 0);
    }

    void SetUp() override {
        Write("Photo.JPG", 320, 200);
        Write("other.jpg", 100, 80);
        MakeDirectory("dir");
        testdrv::Sandbox::WriteFile(Host("notes.txt"), "text");
        testdrv::Sandbox::WriteFile(Host("app.exe"), "MZ");
    }
};

TEST_F(PictureWindow, A320By200PictureOpensA326By225WindowWhoseClientAreaIsThePicture) {
    Start();
    HWND window = RightClick("photo.jpg");
    ASSERT_TRUE(IsWindow(window));
    EXPECT_TRUE(IsWindowVisible(window));
    RECT outer, client;
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    EXPECT_EQ(outer.right - outer.left, 326);
    EXPECT_EQ(outer.bottom - outer.top, 225);
    EXPECT_EQ(client.right, 320);
    EXPECT_EQ(client.bottom, 200);
    EXPECT_EQ(testdrv::Title(window), "photo.jpg");
    const FileEntry& entry = Table.storage[EntryNamed("photo.jpg")];
    EXPECT_EQ(entry.PicWidth, 320);
    EXPECT_EQ(entry.PicHeight, 200);
    ExpectShows(window, Host("Photo.JPG"), 320, 200);
}

TEST_F(PictureWindow, ASecondRightClickOnTheSameEntryDoesNothing) {
    Start();
    HWND window = RightClick("photo.jpg");
    ASSERT_TRUE(IsWindow(window));
    const HBITMAP copy = Table.storage[EntryNamed("photo.jpg")].PicBitmap;
    const std::size_t bitmaps = platform::gdi::Bitmaps().All().size();
    EXPECT_EQ(RightClick("photo.jpg"), window);
    EXPECT_EQ(Table.storage[EntryNamed("photo.jpg")].PicBitmap, copy);
    EXPECT_EQ(platform::gdi::Bitmaps().All().size(), bitmaps) << "no second copy";
}

TEST_F(PictureWindow, ClosingTheWindowReleasesItsCopyAndTheEntryOpensANewOne) {
    Start();
    HWND window = RightClick("photo.jpg");
    const FileEntry& entry = Table.storage[EntryNamed("photo.jpg")];
    const HBITMAP copy = entry.PicBitmap;
    const HDC copyDc = entry.PicDC;
    ASSERT_TRUE(Alive(copy));
    testdrv::CloseByUser(window);
    Pump();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(Alive(copy));
    EXPECT_FALSE(AliveDc(copyDc));
    EXPECT_EQ(entry.PicWindow, nullptr);
    EXPECT_EQ(entry.PicBitmap, nullptr);
    EXPECT_EQ(entry.PicWidth, 0);

    HWND again = RightClick("photo.jpg");
    EXPECT_TRUE(IsWindow(again));
    EXPECT_NE(again, window);
}

// Selecting other pictures replaces the display surface; the window keeps its own copy.
TEST_F(PictureWindow, TheWindowKeepsItsPictureWhileTheBrowserMovesOn) {
    Start();
    HWND window = RightClick("photo.jpg");
    ASSERT_TRUE(IsWindow(window));
    testdrv::Click(Shell.ListPane, 20, EntryNamed("other.jpg") * kListRowHeight + 7);
    Pump();
    StopDecode();
    EXPECT_EQ(Surface.header.biWidth, 100);
    InvalidateRect(window, nullptr, FALSE);
    Pump();
    ExpectShows(window, Host("Photo.JPG"), 320, 200);
}

// Directories, executables and unidentified files open nothing; nor does the parent entry.
TEST_F(PictureWindow, ARightClickOnAnythingButAPictureOpensNothing) {
    testdrv::Sandbox::WriteFile(Host("dir/inner.jpg"), "");
    Start();
    const std::size_t bitmaps = platform::gdi::Bitmaps().All().size();
    for (const char* name : {"dir", "notes.txt", "app.exe"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RightClick(name), nullptr);
    }
    EnterDirectoryFromTop("dir");
    Pump();
    EXPECT_EQ(RightClick(".."), nullptr);
    EXPECT_EQ(RightClick("inner.jpg"), nullptr) << "an empty file is no picture";
    EXPECT_EQ(platform::gdi::Bitmaps().All().size(), bitmaps);
}

// The scans of a change noticed by the watcher, of entering a directory and of a new sort
// order, and the main window's end: each closes every window and frees every copy.
TEST_F(PictureWindow, EveryScanAndTheEndCloseThePictureWindowsAndFreeTheirCopies) {
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        // Moved in whole, so that the watcher sees one change and rescans once, not again
        // while a later case runs.
        {"a file moved in",
         [this] {
             testdrv::Sandbox::WriteFile(sandbox.Root() + "/new.txt", "new");
             ASSERT_EQ(std::rename((sandbox.Root() + "/new.txt").c_str(), Host("new.txt").c_str()),
                       0);
         }},
        {"entering a directory", [] { EnterDirectoryFromTop("dir"); }},
        {"a new sort order",
         [] {
             Prefs.SortMode = SortBySize;
             ScanDirectory();
         }},
        {"the main window's end", [] { DestroyWindow(Shell.MainWindow); }},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (Table.storage[0].Name[0] == '.')
            EnterDirectoryFromTop("..");
        Pump();
        HWND windows[] = {RightClick("photo.jpg"), RightClick("other.jpg")};
        HBITMAP copies[2];
        HDC copyDcs[2];
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(IsWindow(windows[i]));
            const FileEntry& e = Table.storage[EntryNamed(i == 0 ? "photo.jpg" : "other.jpg")];
            copies[i] = e.PicBitmap;
            copyDcs[i] = e.PicDC;
        }
        c.act();
        EXPECT_TRUE(testdrv::PumpUntil([&] { return !IsWindow(windows[0]); }));
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(IsWindow(windows[i]));
            EXPECT_FALSE(Alive(copies[i]));
            EXPECT_FALSE(AliveDc(copyDcs[i]));
        }
    }
}

// The window cannot be larger than the screen; it shows the picture's top-left part, and its
// copy holds only that.
TEST_F(PictureWindow, APictureLargerThanTheScreenGetsAWindowThatFitsOnIt) {
    Write("big.jpg", 2000, 1500);
    Start();
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    ASSERT_LT(screenWidth, 2000);
    ASSERT_LT(screenHeight, 1500);
    HWND window = RightClick("big.jpg");
    ASSERT_TRUE(IsWindow(window));
    RECT outer, client;
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    EXPECT_EQ(outer.right - outer.left, screenWidth);
    EXPECT_EQ(outer.bottom - outer.top, screenHeight);
    EXPECT_EQ(client.right, screenWidth - 6);
    EXPECT_EQ(client.bottom, screenHeight - 25);
    const FileEntry& entry = Table.storage[EntryNamed("big.jpg")];
    EXPECT_EQ(entry.PicWidth, client.right);
    EXPECT_EQ(entry.PicHeight, client.bottom);
    BITMAP copy{};
    ASSERT_NE(GetObjectA(entry.PicBitmap, sizeof copy, &copy), 0);
    EXPECT_EQ(copy.bmWidth, client.right);
    EXPECT_EQ(copy.bmHeight, client.bottom);
    ExpectShows(window, Host("big.jpg"), client.right, client.bottom);
}

// On a screen scaled twice the window takes half the picture's size in its own pixels, so that
// its copy covers one screen pixel per picture pixel.
TEST_F(PictureWindow, AtTwiceTheScaleThePictureCoversOneScreenPixelPerPicturePixel) {
    setenv("QT_SCALE_FACTOR", "2", 1);
    Start();
    ASSERT_EQ(GetDpiForWindow(Shell.MainWindow), 192u);
    HWND window = RightClick("photo.jpg");
    ASSERT_TRUE(IsWindow(window));
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 160);
    EXPECT_EQ(client.bottom, 100);
    ExpectShows(window, Host("Photo.JPG"), 320, 200);
}

// A window whose entry no longer names it still has its paint done with, or the loop would
// paint it for ever.
TEST_F(PictureWindow, AWindowNoEntryNamesStillEndsItsPaint) {
    Start();
    HWND window = RightClick("photo.jpg");
    FileEntry& entry = Table.storage[EntryNamed("photo.jpg")];
    entry.PicWindow = nullptr;
    InvalidateRect(window, nullptr, FALSE);
    Pump();
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
    entry.PicWindow = window;
}

} // namespace

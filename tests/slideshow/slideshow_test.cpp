// The slideshow: which entries it shows and in what order, its clock, its screen, its end by
// a key or by itself, and what it leaves the browser.
#include "catalog/directory_scan.h"
#include "catalog/directory_watcher.h"
#include "catalog/rescan.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "resources/resource_ids.h"
#include "shell/top_bar.h"
#include "slideshow/slide_order.h"
#include "state/shell_state.h"
#include "tests/decode/pcx_file.h"
#include "tests/decode/surface_fixture.h"
#include "tests/slideshow/slideshow_fixture.h"

#include <algorithm>
#include <filesystem>

namespace {

using testdrv::Pump;

TEST(SlideOrder, NextRandomStepsTheSeedAndTakesItModuloN) {
    Shell.RandomSeed = 12345;
    EXPECT_EQ(NextRandom(10), 6);
    EXPECT_EQ(Shell.RandomSeed, 3687143886u);
    EXPECT_EQ(NextRandom(1), 0);
    EXPECT_EQ(Shell.RandomSeed, 3687143886u * 0xA15A4E35u + 1u);
}

// A JPEG file the decoder rejects at its header: 12-bit samples.
std::string Rejected(std::string jpeg) {
    jpeg[jpeg.find("\xFF\xC0") + 4] = 12;
    return jpeg;
}

// The entries: a folder, then files by name. Only pictures by their first bytes are slides,
// whatever the scan found: b.txt became a picture and d.jpg text since. m.mid has a picture
// header no reader shows; it leaves the previous slide on the screen.
TEST_F(SlideshowTest, InTableOrderOnlyPicturesAreShownOneAfterAnotherThenTheShowEnds) {
    MakeDirectory("e");
    Picture("a.jpg", kColours[0]);
    TextFile("b.txt");
    testdrv::Sandbox::WriteFile(sandbox.Home() + "/c.ico", std::string("\0\0\1\0", 4));
    Picture("d.jpg", kColours[1]);
    Picture("f.jpg", kColours[2]);
    testdrv::Sandbox::WriteFile(sandbox.Home() + "/m.mid", "MThd");
    Start();
    testdrv::Sandbox::WriteFile(sandbox.Home() + "/b.txt", FlatJpeg(kColours[3], 40, 30));
    pictures_.emplace_back("b.txt", kColours[3]);
    TextFile("d.jpg");

    StartShow();
    ASSERT_NE(SlideWindow, nullptr);
    EXPECT_EQ(Shown(), kBlack) << "the show opens on black until its first tick";
    EXPECT_EQ(RunShow(), (std::vector<std::string>{"a.jpg", "b.txt", "f.jpg", "f.jpg"}));
    EXPECT_EQ(SlideWindow, nullptr);
    EXPECT_TRUE(boxes.Shown().empty());
}

// In a root directory entry 0 is a file, which the first pass considers.
TEST_F(SlideshowTest, ThePictureAtEntryZeroIsShown) {
    Picture("a.jpg", kColours[0]);
    TextFile("b.txt");
    Start();
    StartShow();
    EXPECT_EQ(RunShow(), std::vector<std::string>{"a.jpg"});
}

TEST_F(SlideshowTest, MarkedOnlyShowsTheMarkedPictures) {
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        Picture(name, kColours[pictures_.size()]);
    Start();
    Prefs.MarkedFlag = 1;
    for (const char* name : {"b.jpg", "d.jpg"})
        Table.storage[surface_test::EntryNamed(name)].Marked = 1;
    StartShow();
    EXPECT_EQ(RunShow(), (std::vector<std::string>{"b.jpg", "d.jpg"}));
}

TEST_F(SlideshowTest, WithoutASlideTheBoxComesAndNoWindowOpens) {
    MakeDirectory("folder");
    TextFile("notes.txt");
    Picture("a.jpg", kColours[0]);
    Start();
    const struct {
        const char* what;
        bool markedOnly;
        bool removePicture;
    } cases[] = {{"marked only, nothing marked", true, false},
                 {"only folders and text files", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs.MarkedFlag = c.markedOnly;
        if (c.removePicture)
            std::filesystem::remove(sandbox.Home() + "/a.jpg");
        const std::size_t before = boxes.Shown().size();
        StartShow();
        EXPECT_EQ(SlideWindow, nullptr);
        ASSERT_EQ(boxes.Shown().size(), before + 1);
        EXPECT_EQ(boxes.Shown().back().text, "No marked or viewable files?");
        EXPECT_EQ(boxes.Shown().back().caption, "Nothing to display.");
        EXPECT_EQ(boxes.Shown().back().type, static_cast<UINT>(MB_OK));
    }
}

// With PauseLength 3 a slide stays for three ticks; the first comes with the first tick.
TEST_F(SlideshowTest, EachSlideStaysForPauseLengthTicks) {
    Picture("a.jpg", kColours[0]);
    Picture("b.jpg", kColours[1]);
    Start();
    Prefs.PauseLength = 3;
    StartShow();
    EXPECT_EQ(Shown(), kBlack);
    EXPECT_EQ(RunShow(),
              (std::vector<std::string>{"a.jpg", "a.jpg", "a.jpg", "b.jpg", "b.jpg", "b.jpg"}));
}

// The window's own timer: a second per tick, or as fast as it goes without a pause.
TEST_F(SlideshowTest, TheWindowTimerRunsTheShowByItself) {
    Picture("a.jpg", kColours[0]);
    Picture("b.jpg", kColours[1]);
    Start();
    for (int pause : {1, 0}) {
        SCOPED_TRACE(pause);
        Prefs.PauseLength = pause;
        StartSlideshow();
        std::vector<std::string> seen;
        EXPECT_TRUE(testdrv::PumpUntil([&] {
            if (SlideWindow && Shown() != kBlack && (seen.empty() || seen.back() != Shown()))
                seen.push_back(Shown());
            return SlideWindow == nullptr;
        }));
        if (pause == 1) {
            EXPECT_EQ(seen, (std::vector<std::string>{"a.jpg", "b.jpg"}));
        }
    }
}

TEST_F(SlideshowTest, RandomOrderWithoutLoopShowsEverySlideOnceThenEnds) {
    StartOnPicturesAmongOthers(6);
    Prefs.RandomFlag = 1;
    for (std::uint32_t seed : {1u, 12345u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        Shell.RandomSeed = seed;
        StartShow();
        std::vector<std::string> shown = RunShow();
        EXPECT_EQ(SlideWindow, nullptr);
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, PictureNames());
    }
}

// A cycle ends when every entry has been drawn; the flags are cleared and the next begins.
// The folder and the text file are drawn too, and skipped.
TEST_F(SlideshowTest, RandomOrderWithLoopRepeatsNoSlideWithinACycle) {
    StartOnPicturesAmongOthers(5);
    Prefs.RandomFlag = 1;
    Prefs.LoopFlag = 1;
    Shell.RandomSeed = 99;
    StartShow();
    std::vector<std::vector<std::string>> cycles(1);
    int flagsBefore = 0;
    while (cycles.size() < 6) {
        Tick();
        ASSERT_NE(SlideWindow, nullptr) << "a looping show does not end by itself";
        int flags = 0;
        for (int i = 0; i < Table.Count; ++i)
            flags += Table.storage[i].Shown;
        if (flags < flagsBefore)
            cycles.emplace_back();
        flagsBefore = flags;
        cycles.back().push_back(Shown());
    }
    cycles.pop_back(); // the last one has only begun
    for (std::vector<std::string>& cycle : cycles) {
        std::sort(cycle.begin(), cycle.end());
        EXPECT_EQ(cycle, PictureNames());
    }
}

// The seek ends the show once no entry qualifies, instead of searching for ever.
// The files are written before the start or with marks unused, so that the watcher's rescan
// of a change clears no marks a case goes by.
TEST_F(SlideshowTest, ALoopingShowEndsWhenNothingQualifiesAnyMore) {
    Picture("a.jpg", kColours[0]);
    Picture("b.jpg", kColours[1]);
    Start();
    Prefs.LoopFlag = 1;
    const struct {
        const char* what;
        bool random;
        bool deleteFiles; // else the marks are cleared
    } cases[] = {{"table order, marks cleared", false, false},
                 {"random order, marks cleared", true, false},
                 {"table order, every file deleted", false, true},
                 {"random order, every file deleted", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (Table.Count == 0) {
            for (const auto& [name, colour] : pictures_)
                testdrv::Sandbox::WriteFile(sandbox.Home() + "/" + name, FlatJpeg(colour, 40, 30));
            Rescan();
        }
        Prefs.RandomFlag = c.random;
        Prefs.MarkedFlag = !c.deleteFiles;
        MarkAll(true);
        StartShow();
        for (int i = 0; i < 5; ++i) {
            Tick();
            EXPECT_NE(Shown(), kBlack);
        }
        if (c.deleteFiles) {
            for (const auto& picture : pictures_)
                std::filesystem::remove(sandbox.Home() + "/" + picture.first);
            Rescan();
            ASSERT_EQ(Table.Count, 0);
        } else {
            MarkAll(false);
        }
        Tick();
        EXPECT_EQ(SlideWindow, nullptr);
    }
}

// b.jpg stops the decoder at its header. The show goes on without a box, and without the
// restart's rescan, which would have cleared the marks the show goes by.
TEST_F(SlideshowTest, APictureThatFailsToLoadIsSkipped) {
    Picture("a.jpg", kColours[0]);
    testdrv::Sandbox::WriteFile(sandbox.Home() + "/b.jpg", Rejected(FlatJpeg(kColours[1], 40, 30)));
    Picture("c.jpg", kColours[2]);
    Start();
    Prefs.MarkedFlag = 1;
    MarkAll(true);
    StartShow();
    Tick();
    Tick();
    EXPECT_EQ(Shown(), "a.jpg");
    EXPECT_EQ(Jpeg.file, nullptr) << "the rejected file is closed";
    EXPECT_EQ(RunShow(), std::vector<std::string>{"c.jpg"});
    EXPECT_TRUE(boxes.Shown().empty());
    for (int i = 0; i < Table.Count; ++i)
        EXPECT_EQ(Table.storage[i].Marked, 1) << Table.storage[i].Name;
}

// A PCX file not run-length encoded stops its read with the "ERROR!" box, which during the
// show would sit unseen behind it: the show skips it without the box. A whole PCX picture is
// a slide like any other, although its reader always draws into the view pane too.
TEST_F(SlideshowTest, APcxPictureIsShownAndOneThatIsRefusedIsSkippedWithoutItsBox) {
    pcx_test::Layout layout;
    layout.width = 40;
    layout.height = 30;
    std::string rows;
    for (int y = 0; y < layout.height; ++y)
        rows += pcx_test::Encode(pcx_test::PackLine(layout, std::vector<int>(40, 5)));
    const std::vector<std::uint8_t> five = pcx_test::IdentifyingColour(5);
    Picture("a.jpg", kColours[0]);
    testdrv::Sandbox::WriteFile(sandbox.Home() + "/b.pcx", pcx_test::File(layout, rows));
    pictures_.emplace_back("b.pcx", RGB(five[0], five[1], five[2]));
    layout.encoding = 0;
    testdrv::Sandbox::WriteFile(sandbox.Home() + "/c.pcx", pcx_test::File(layout, rows));
    Picture("d.jpg", kColours[1]);
    Start();
    StartShow();
    EXPECT_EQ(RunShow(), (std::vector<std::string>{"a.jpg", "b.pcx", "b.pcx", "d.jpg"}));
    EXPECT_TRUE(boxes.Shown().empty());
}

// Keys go to the show, not to the browser behind it: Delete deletes nothing, Down does not
// move the selection.
TEST_F(SlideshowTest, AnyKeyEndsTheShowAndAClickDoesNot) {
    Picture("a.jpg", kColours[0]);
    Picture("b.jpg", kColours[1]);
    Start();
    for (int key : {VK_ESCAPE, VK_SPACE, int{'Q'}, VK_DELETE, VK_DOWN, VK_RETURN, VK_F1, 0}) {
        SCOPED_TRACE(key);
        StartShow();
        Tick();
        testdrv::Click(SlideWindow, 100, 100);
        testdrv::Click(SlideWindow, 100, 100, true);
        Pump();
        ASSERT_NE(SlideWindow, nullptr) << "a click does not end the show";
        if (key) {
            testdrv::Key(SlideWindow, key);
        } else { // Alt+X
            PostMessageA(SlideWindow, WM_SYSKEYDOWN, 'X', LPARAM{1} << 29);
        }
        Pump();
        EXPECT_EQ(SlideWindow, nullptr);
        EXPECT_EQ(GetFocus(), Shell.MainWindow);
        EXPECT_EQ(Table.CurrentIndex, 0);
        EXPECT_TRUE(std::filesystem::exists(sandbox.Home() + "/a.jpg"));
    }
}

// The window covers the screen without a frame; the picture lies centred on black, a picture
// larger than the screen shows its top-left part.
TEST_F(SlideshowTest, TheSlideLiesCentredOnBlackOverTheWholeScreen) {
    Picture("a.jpg", kColours[0], 40, 30);
    Start();
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    jpeg_test::Samples big{screenWidth + 200, screenHeight + 100, 3, {}};
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x) {
            const COLORREF c = x < 96 && y < 96 ? kColours[1] : kColours[2];
            big.data.insert(big.data.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
        }
    testdrv::Sandbox::WriteFile(sandbox.Home() + "/b.jpg",
                                jpeg_test::Compress(big, {.quality = 95}));
    pictures_.emplace_back("top-left", kColours[1]);
    pictures_.emplace_back("rest", kColours[2]);
    Rescan();
    StartShow();
    RECT outer, client;
    GetWindowRect(SlideWindow, &outer);
    GetClientRect(SlideWindow, &client);
    EXPECT_EQ(outer.left, 0);
    EXPECT_EQ(outer.top, 0);
    EXPECT_EQ(outer.right, screenWidth);
    EXPECT_EQ(outer.bottom, screenHeight);
    EXPECT_EQ(client.right, screenWidth);
    EXPECT_EQ(client.bottom, screenHeight);

    Tick();
    const int left = (screenWidth - 40) / 2, top = (screenHeight - 30) / 2;
    auto at = [](int x, int y) { return testdrv::Pixel(SlideWindow, x, y); };
    EXPECT_EQ(NameOf(at(left + 2, top + 2)), "a.jpg");
    EXPECT_EQ(NameOf(at(left + 37, top + 27)), "a.jpg");
    for (POINT black :
         {POINT{left - 1, top + 10}, POINT{left + 40, top + 10}, POINT{left + 10, top - 1},
          POINT{left + 10, top + 30}, POINT{0, 0}, POINT{screenWidth - 1, screenHeight - 1}})
        EXPECT_EQ(at(black.x, black.y), RGB(0, 0, 0)) << black.x << ", " << black.y;

    Tick();
    EXPECT_EQ(NameOf(at(2, 2)), "top-left");
    EXPECT_EQ(NameOf(at(90, 90)), "top-left");
    EXPECT_EQ(NameOf(at(screenWidth - 1, screenHeight - 1)), "rest");
}

// While the show runs, a rescan's load of the current entry waits: it would replace the slide.
// At the end the view pane shows the current entry again and the keys belong to the browser.
TEST_F(SlideshowTest, TheBrowserTakesOverAgainWhenTheShowEnds) {
    Picture("a.jpg", kColours[0]);
    Picture("b.jpg", kColours[1]);
    Start();
    Table.CurrentIndex = surface_test::EntryNamed("b.jpg");
    Prefs.MarkedFlag = 1;
    Table.storage[surface_test::EntryNamed("a.jpg")].Marked = 1;
    StartShow();
    Tick();
    ASSERT_EQ(Shown(), "a.jpg");
    RescanAfterChange();
    Pump();
    InvalidateRect(SlideWindow, nullptr, FALSE);
    Pump();
    EXPECT_EQ(Shown(), "a.jpg");

    testdrv::Key(SlideWindow, VK_ESCAPE);
    Pump();
    WaitForDecode();
    RECT view;
    GetClientRect(Shell.ViewPane, &view);
    EXPECT_EQ(NameOf(testdrv::Pixel(Shell.ViewPane, view.right / 2, view.bottom / 2)), "b.jpg");
    EXPECT_EQ(GetFocus(), Shell.MainWindow);
    testdrv::Key(Shell.MainWindow, VK_UP);
    Pump();
    EXPECT_EQ(Table.CurrentIndex, surface_test::EntryNamed("a.jpg"));
}

TEST_F(SlideshowTest, TheMenuAndTheSlideshowButtonStartTheShow) {
    Picture("a.jpg", kColours[0]);
    Start();
    SendMessageA(Shell.MainWindow, WM_COMMAND, CmdStartSlideshow, 0);
    Pump();
    HWND show = SlideWindow;
    ASSERT_NE(show, nullptr);
    StartSlideshow();
    EXPECT_EQ(SlideWindow, show) << "one show at a time";
    testdrv::Key(SlideWindow, VK_ESCAPE);
    Pump();
    ASSERT_EQ(SlideWindow, nullptr);

    SetFocus(DriveBar.SlideButton);
    testdrv::Click(DriveBar.SlideButton, 5, 5);
    Pump();
    EXPECT_NE(SlideWindow, nullptr);
    EXPECT_EQ(GetFocus(), SlideWindow);
}

// The show reads the table at every tick; the main window's end closes it first.
TEST_F(SlideshowTest, ClosingTheMainWindowEndsTheShow) {
    Picture("a.jpg", kColours[0]);
    Start();
    StartShow();
    HWND show = SlideWindow;
    DestroyWindow(Shell.MainWindow);
    Pump();
    EXPECT_FALSE(IsWindow(show));
    EXPECT_EQ(SlideWindow, nullptr);
}

} // namespace

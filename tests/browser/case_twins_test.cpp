// Files whose names differ only in case: the list shows them alike, yet every row is
// identified, shown, opened, copied into windows, slides and thumbnails, and kept current as
// its own file.
#include "browser/key_commands.h"
#include "catalog/directory_scan.h"
#include "catalog/directory_watcher.h"
#include "catalog/file_entry.h"
#include "catalog/file_kind.h"
#include "slideshow/slideshow.h"
#include "state/browsing_state.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "state/slide_window.h"
#include "tests/decode/bmp_file.h"
#include "tests/decode/gif_writer.h"
#include "tests/decode/surface_fixture.h"
#include "tests/driver/opener_stand_in.h"
#include "tests/thumbs/thumb_fixture.h"
#include "thumbs/grid_layout.h"
#include "thumbs/thumb_update.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using thumb_test::RecordPixel;
using thumb_test::SolidJpeg;

// One file of the set. Kind, size and colour all differ between the twins, so a row that reads
// another twin's file fails whichever of them a test looks at.
struct Twin {
    const char* name;
    std::int32_t kind;
    int width, height;
    COLORREF colour;
};

// As a user's folder had them: the GIF and the JPEG both listed as "pic.gif", and a third.
constexpr Twin kTwins[] = {
    {"Pic.gif", KindGif, 16, 16, RGB(250, 0, 0)},
    {"pic.gif", KindJpeg, 400, 400, RGB(0, 250, 0)},
    {"PIC.GIF", KindBmp, 24, 20, RGB(0, 0, 250)},
};

// The bytes of a GIF filled with the twin's colour: every pixel is index 0 of a two-colour
// palette. The code size is 2 although one bit would do for two colours, since 2 is the smallest
// the format allows.
std::string GifOf(const Twin& twin) {
    gif_test::GifFile gif;
    gif.width = twin.width;
    gif.height = twin.height;
    gif.globalColours = {{GetRValue(twin.colour), GetGValue(twin.colour), GetBValue(twin.colour)},
                         {0, 0, 0}};
    gif.codeSize = 2;
    gif.data = gif_test::Blocks(gif_test::Compress(
        std::vector<std::uint8_t>(static_cast<std::size_t>(twin.width) * twin.height, 0), 2));
    return gif_test::Bytes(gif);
}

std::string BmpOf(const Twin& twin) {
    // A COLORREF keeps red in its low byte, while a 24-bit BMP pixel is wanted here with blue
    // lowest, so the two are swapped. For "PIC.GIF", RGB(0, 0, 250) is the COLORREF 0xFA0000 and
    // becomes the pixel 0x0000FA.
    const std::uint32_t pixel = GetBValue(twin.colour) | GetGValue(twin.colour) << 8 |
                                static_cast<std::uint32_t>(GetRValue(twin.colour)) << 16;
    bmp_test::Bmp bmp;
    bmp.width = twin.width;
    bmp.height = twin.height;
    bmp.bits = 24;
    bmp.pixels = bmp_test::Rows(std::vector<std::vector<std::uint32_t>>(
                                    twin.height, std::vector<std::uint32_t>(twin.width, pixel)),
                                24);
    return bmp_test::File(bmp);
}

// The kind alone picks the encoder, never the name: "pic.gif" gets JPEG bytes and "PIC.GIF" gets
// BMP bytes.
std::string BytesOf(const Twin& twin) {
    switch (twin.kind) {
    case KindGif:
        return GifOf(twin);
    case KindBmp:
        return BmpOf(twin);
    default:
        return SolidJpeg(twin.width, twin.height, GetRValue(twin.colour), GetGValue(twin.colour),
                         GetBValue(twin.colour));
    }
}

// Compares channel by channel with a tolerance of 8, because JPEG is lossy and does not give back
// exact colours. The twins' colours are 250 apart in two channels, so the tolerance cannot take
// one for another.
bool Near(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 8 &&
           std::abs(GetGValue(a) - GetGValue(b)) <= 8 && std::abs(GetBValue(a) - GetBValue(b)) <= 8;
}

// Writes the three twins before the test body runs. Each test calls Start itself, so that it can
// first add files or set up what it needs.
class CaseTwins : public ProgramTest {
  protected:
    void SetUp() override {
        for (const Twin& twin : kTwins)
            Write(twin.name, BytesOf(twin));
    }

    void Write(const std::string& name, const std::string& bytes) {
        testdrv::Sandbox::WriteFile(sandbox.Home() + "/" + name, bytes);
    }

    // Finds a row by its FoundName, compared with case, since the names shown are alike. A missing
    // name records a failure and gives 0, so the test goes on with the first row.
    static int IndexOf(const char* foundName) {
        for (int i = 0; i < Table.Count; ++i)
            if (std::strcmp(Table.storage[i].FoundName, foundName) == 0)
                return i;
        ADD_FAILURE() << foundName << " is not listed";
        return 0;
    }

    // Selects a row as a user does, by a click 7 pixels below its top edge. The position is
    // counted from ListTop, so the row has to be in view.
    static void MakeCurrent(const char* foundName) {
        testdrv::Click(Shell.ListPane, 20,
                       (IndexOf(foundName) - Browse.ListTop) * kListRowHeight + 7);
        testdrv::Pump();
    }

    static std::string Title() {
        char title[512];
        GetWindowTextA(Shell.MainWindow, title, sizeof title);
        return title;
    }
};

TEST_F(CaseTwins, EachRowIsIdentifiedAsItsOwnFile) {
    Start();
    Prefs.IdentifyFlag = 1;
    ScanDirectory();
    for (const Twin& twin : kTwins)
        EXPECT_EQ(Table.storage[IndexOf(twin.name)].Kind, twin.kind) << twin.name << ", scanned";
    // Wipes what the scan found, so that the second check can pass only through IdentifyAll's own
    // work.
    for (int i = 0; i < Table.Count; ++i)
        Table.storage[i].Kind = KindUnknown;
    IdentifyAll();
    for (const Twin& twin : kTwins)
        EXPECT_EQ(Table.storage[IndexOf(twin.name)].Kind, twin.kind) << twin.name << ", identified";
}

TEST_F(CaseTwins, EachRowShowsItsOwnPictureAndSize) {
    Start();
    // The point sampled below, (220, 265), is the middle of this pane, where even the 16 x 16
    // picture must show. The 400 x 400 one fits without being reduced.
    surface_test::SizeViewPane(440, 530);
    for (const Twin& twin : kTwins) {
        MakeCurrent(twin.name);
        ASSERT_TRUE(testdrv::PumpUntil([] { return !Browse.LoadPending; }));
        const std::string size =
            "Size: " + std::to_string(twin.width) + " X " + std::to_string(twin.height);
        // The title and the picture are waited for separately, as neither need be there at the
        // moment LoadPending clears.
        EXPECT_TRUE(testdrv::PumpUntil([&] { return Title().find(size) != std::string::npos; }))
            << twin.name << ": " << Title();
        EXPECT_TRUE(testdrv::PumpUntil([&] {
            return Near(testdrv::Pixel(Shell.ViewPane, 220, 265), twin.colour);
        })) << twin.name;
    }
}

TEST_F(CaseTwins, EachRowOpensAWindowOfItsOwnPicture) {
    Start();
    for (const Twin& twin : kTwins) {
        const int index = IndexOf(twin.name);
        testdrv::Click(Shell.ListPane, 20, (index - Browse.ListTop) * kListRowHeight + 7, true);
        testdrv::Pump();
        const FileEntry& entry = Table.storage[index];
        ASSERT_NE(entry.PicWindow, nullptr) << twin.name;
        EXPECT_EQ(entry.PicWidth, twin.width) << twin.name;
        EXPECT_EQ(entry.PicHeight, twin.height) << twin.name;
        // A point near the corner lies inside even the smallest twin, so one position does for all
        // three.
        EXPECT_TRUE(Near(testdrv::Pixel(entry.PicWindow, 2, 2), twin.colour)) << twin.name;
    }
}

// A marked-only show of each twin alone shows that twin's picture.
TEST_F(CaseTwins, AShowOfOneTwinShowsItsOwnPicture) {
    Start();
    Prefs.MarkedFlag = 1;
    for (const Twin& twin : kTwins) {
        // Sets the mark of every entry, not just the twin's, which also clears the mark left by
        // the round before.
        for (int i = 0; i < Table.Count; ++i)
            Table.storage[i].Marked = std::strcmp(Table.storage[i].FoundName, twin.name) == 0;
        StartSlideshow();
        testdrv::Pump();
        ASSERT_NE(SlideWindow, nullptr) << twin.name;
        // The timer is stopped and its message sent by hand, so the show advances once at a known
        // moment and not by the clock.
        KillTimer(SlideWindow, 1);
        SendMessageA(SlideWindow, WM_TIMER, 1, 0);
        testdrv::Pump();
        RECT screen;
        GetClientRect(SlideWindow, &screen);
        EXPECT_TRUE(
            Near(testdrv::Pixel(SlideWindow, screen.right / 2, screen.bottom / 2), twin.colour))
            << twin.name;
        // Ends the show before the next round, which needs a new one started from the new marks.
        EndSlideshow();
        testdrv::Pump();
    }
}

// The records share the lower-case name, one per twin, each of its own picture, and the grid
// shows each in its twin's cell. JPEG twins are decoded ahead on the workers, each from its
// own file.
TEST_F(CaseTwins, EachTwinGetsAThumbnailOfItsOwnPicture) {
    // Two more twins, both JPEG and of equal size, so that only their colours, yellow and cyan,
    // tell them apart.
    Write("Ph.jpg", SolidJpeg(20, 20, 250, 250, 0));
    Write("ph.jpg", SolidJpeg(20, 20, 0, 250, 250));
    ThumbWorkers = 4;
    Start();
    surface_test::SizeViewPane(440, 530);
    FullThumbUpdate();
    Browse.ThumbMode = 1;
    // ThumbMode is set directly here, so the repaint that draws the grid has to be asked for.
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
    testdrv::Pump();
    const thumb_test::ThumbContents thumbs =
        thumb_test::Parse(testdrv::Sandbox::ReadFile(sandbox.Home() + "/thumb"));
    // The three twins of the set and the two added above. The test stops on any other count,
    // because the records are indexed below.
    ASSERT_EQ(thumbs.records.size(), 5u);
    const std::vector<std::pair<const char*, COLORREF>> expected = {{"Pic.gif", kTwins[0].colour},
                                                                    {"pic.gif", kTwins[1].colour},
                                                                    {"PIC.GIF", kTwins[2].colour},
                                                                    {"Ph.jpg", RGB(250, 250, 0)},
                                                                    {"ph.jpg", RGB(0, 250, 250)}};
    for (const auto& [name, colour] : expected) {
        int record = 0; // the twin's place among the files, which are listed in table order
        // Counts only the files ahead of the twin, as other entries have no record. With one
        // folder and two files ahead of it, a twin at index 3 would have record 2.
        for (int i = 0; i < IndexOf(name); ++i)
            record += Table.storage[i].EntryClass == ClassFile;
        // The middle of the 48 x 48 thumbnail, which even a small picture must cover; the grid is
        // sampled at the same point, past the cell's inset.
        EXPECT_TRUE(Near(RecordPixel(thumbs.records[record], 24, 24), colour)) << name;
        const POINT cell = CellOrigin(IndexOf(name), GridColumns());
        EXPECT_TRUE(Near(
            testdrv::Pixel(Shell.ViewPane, cell.x + kThumbInset + 24, cell.y + kThumbInset + 24),
            colour))
            << name << " in the grid";
    }
}

TEST_F(CaseTwins, EnterOpensTheRowsOwnFileOrFolder) {
    testdrv::OpenerStandIn opener(sandbox);
    MakeDirectory("Dir");
    MakeDirectory("dir");
    Start();
    for (const Twin& twin : kTwins) {
        Table.CurrentIndex = IndexOf(twin.name);
        HandleKey(VK_RETURN);
        EXPECT_EQ(opener.Opened(), sandbox.Home() + "/" + twin.name);
    }
    // The folder comes last because entering it replaces the table, and the twins' rows go with
    // it. The comparison is exact, so landing in "dir" would fail.
    Table.CurrentIndex = IndexOf("Dir");
    HandleKey(VK_RETURN);
    EXPECT_STREQ(Shell.CurrentDirectory, "c:\\Dir");
}

// The watcher's rescan keeps the very twin current, not the first one of that name.
TEST_F(CaseTwins, ARescanKeepsTheCurrentTwin) {
    Start();
    for (const Twin& twin : kTwins) {
        Table.CurrentIndex = IndexOf(twin.name);
        // Changes the folder so that the rescan has something to find: the first round adds a
        // file, the later ones rewrite it. The rescan is then called directly, without waiting for
        // the watcher.
        Write("new.txt", twin.name);
        RescanAfterChange();
        EXPECT_STREQ(Table.storage[Table.CurrentIndex].FoundName, twin.name);
    }
}

} // namespace

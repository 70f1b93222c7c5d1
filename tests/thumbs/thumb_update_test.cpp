#include "catalog/directory_watcher.h"
#include "catalog/file_entry.h"
#include "decode/load_picture.h"
#include "platform/message_box_hook.h"
#include "state/browsing_state.h"
#include "state/thumb_button.h"
#include "tests/decode/bmp_file.h"
#include "tests/decode/gif_writer.h"
#include "tests/decode/pcx_file.h"
#include "tests/thumbs/thumb_fixture.h"
#include "thumbs/thumb_update.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace surface_test;
using namespace thumb_test;

// Pictures of kinds that never get a record: the first bytes of each kind, whole small files
// where the reader needs them.
std::string TinyPpm() {
    return std::string("P6\n2 2\n255\n") + std::string(12, '\x80');
}
std::string TinyTarga() {
    const char header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 24, 0};
    return std::string(header, sizeof header) + std::string(12, '\x40');
}

bool Near(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 4 &&
           std::abs(GetGValue(a) - GetGValue(b)) <= 4 && std::abs(GetBValue(a) - GetBValue(b)) <= 4;
}

class ThumbUpdate : public ThumbTest {
  protected:
    void StartWithPictures() {
        Write("b.jpg", SolidJpeg(30, 20, 0, 0, 250));
        Write("a.jpg", SolidJpeg(640, 480, 250, 0, 0));
        Write("0.txt", "words"); // first, so that the pass ends on a picture
        Start();
        SizeViewPane(300, 200);
    }

    // The rescan the update's own writes cause, as the watcher posts it.
    void WaitForRescan() {
        ASSERT_TRUE(testdrv::PumpUntil([] { return EntryNamed(kThumbFileName) >= 0; }));
    }
};

TEST_F(ThumbUpdate, AFolderWithoutViewablePicturesGetsAFileOfCountZero) {
    MakeDirectory("sub");
    Write("a.txt", "hello");
    pcx_test::Layout pcx;
    pcx.width = pcx.height = 4;
    Write("b.pcx", pcx_test::File(pcx, pcx_test::Encode(std::vector<std::uint8_t>(16, 3))));
    Write("c.tga", TinyTarga());
    Write("d.ppm", TinyPpm());
    Write("e.ico", std::string("\0\0\1\0\0\0", 6));
    Write("f.exe", "MZ");
    Start();
    FullUpdate();
    EXPECT_EQ(ThumbBytes(), std::string(4, '\0'));
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(Browse.ThumbMode);
    char text[32] = {};
    GetWindowTextA(ThumbButton, text, sizeof text);
    EXPECT_STREQ(text, "Thumbnails on");
}

TEST_F(ThumbUpdate, AFullUpdateWritesARecordPerPictureInTableOrder) {
    StartWithPictures();
    Browse.GridTop = 3;
    FullUpdate();
    EXPECT_EQ(Browse.GridTop, 0);
    const std::string bytes = ThumbBytes();
    EXPECT_EQ(bytes.size(), 4u + 2 * kThumbRecordBytes);
    const ThumbContents thumbs = Parse(bytes);
    EXPECT_EQ(thumbs.count, 2);
    ASSERT_EQ(thumbs.records.size(), 2u);
    EXPECT_EQ(thumbs.records[0].name, "a.jpg");
    EXPECT_EQ(thumbs.records[1].name, "b.jpg");
    EXPECT_TRUE(std::all_of(bytes.begin() + 4 + 6, bytes.begin() + 4 + kThumbNameBytes, [](char c) {
        return c == '\0';
    })) << "zeros after the name";
    EXPECT_TRUE(Near(RecordPixel(thumbs.records[0], 24, 6), RGB(250, 0, 0)));
    EXPECT_EQ(RecordPixel(thumbs.records[0], 24, 5), kLightGrey);
    EXPECT_TRUE(Near(RecordPixel(thumbs.records[1], 9, 14), RGB(0, 0, 250)));
    EXPECT_EQ(RecordPixel(thumbs.records[1], 8, 14), kLightGrey);
}

// GIF and BMP pictures load whole without drawing, as JPEG ones do.
TEST_F(ThumbUpdate, GifAndBmpPicturesGetRecordsToo) {
    gif_test::GifFile gif;
    gif.width = 30;
    gif.height = 20;
    gif.globalColours = {{0, 0, 0}, {10, 200, 30}, {0, 0, 0}, {0, 0, 0}};
    gif.codeSize = 2;
    gif.data = gif_test::Blocks(gif_test::Compress(std::vector<std::uint8_t>(30 * 20, 1), 2));
    Write("a.gif", gif_test::Bytes(gif));
    bmp_test::Bmp bmp;
    bmp.width = 60;
    bmp.height = 40;
    bmp.bits = 24;
    bmp.pixels = bmp_test::Rows(
        std::vector<std::vector<std::uint32_t>>(40, std::vector<std::uint32_t>(60, 0xC81E3C)), 24);
    Write("b.bmp", bmp_test::File(bmp));
    Start();
    FullUpdate();
    const ThumbContents thumbs = Thumbs();
    ASSERT_EQ(thumbs.count, 2);
    EXPECT_EQ(RecordPixel(thumbs.records[0], 9, 14), RGB(10, 200, 30));
    EXPECT_EQ(RecordPixel(thumbs.records[0], 8, 14), kLightGrey);
    EXPECT_EQ(RecordPixel(thumbs.records[1], 0, 8), RGB(200, 30, 60)) << "reduced to 48 x 32";
    EXPECT_EQ(RecordPixel(thumbs.records[1], 47, 39), RGB(200, 30, 60));
    EXPECT_EQ(RecordPixel(thumbs.records[1], 0, 7), kLightGrey);
}

TEST_F(ThumbUpdate, NamesAreWrittenInLowerCase) {
    Write("Sunset.JPG", SolidJpeg(8, 8, 10, 20, 30));
    Start();
    FullUpdate();
    const ThumbContents thumbs = Thumbs();
    ASSERT_EQ(thumbs.records.size(), 1u);
    EXPECT_EQ(thumbs.records[0].name, "sunset.jpg");
}

TEST_F(ThumbUpdate, AFastUpdateRightAfterAFullOneChangesNothing) {
    StartWithPictures();
    FullUpdate();
    WaitForRescan();
    const std::string full = ThumbBytes();
    FastUpdate();
    EXPECT_EQ(ThumbBytes(), full);
}

TEST_F(ThumbUpdate, AFastUpdateWithoutAFileMakesTheFileOfAFullOne) {
    StartWithPictures();
    FastUpdate();
    const std::string fast = ThumbBytes();
    EXPECT_EQ(Parse(fast).count, 2);
    WaitForRescan();
    FullUpdate();
    EXPECT_EQ(ThumbBytes(), fast);
}

TEST_F(ThumbUpdate, ARenamedPictureKeepsItsOldRecordAndGetsANewOne) {
    StartWithPictures();
    FullUpdate();
    WaitForRescan();
    std::filesystem::rename(Host("a.jpg"), Host("c.jpg"));
    ASSERT_TRUE(testdrv::PumpUntil([] { return EntryNamed("c.jpg") >= 0; }));
    FastUpdate();
    const ThumbContents thumbs = Thumbs();
    EXPECT_EQ(thumbs.count, 3);
    ASSERT_EQ(thumbs.records.size(), 3u);
    EXPECT_EQ(thumbs.records[0].name, "a.jpg");
    EXPECT_EQ(thumbs.records[2].name, "c.jpg");
    EXPECT_EQ(thumbs.records[2].pixels, thumbs.records[0].pixels);
}

// The fast update decides by name alone; only a full update reads a changed picture again.
TEST_F(ThumbUpdate, AChangedPictureKeepsItsRecordUntilAFullUpdate) {
    StartWithPictures();
    FullUpdate();
    WaitForRescan();
    Write("b.jpg", SolidJpeg(30, 20, 0, 250, 0));
    FastUpdate();
    EXPECT_TRUE(Near(RecordPixel(Thumbs().records[1], 9, 14), RGB(0, 0, 250)));
    FullUpdate();
    EXPECT_TRUE(Near(RecordPixel(Thumbs().records[1], 9, 14), RGB(0, 250, 0)));
}

// A picture the decoder rejects with a fatal error gets no record, silently, and the pass
// goes on with the next entry, with workers and without; the file is closed. Every update
// gets that far again, and the picture still shows its error when the user chooses it.
TEST_F(ThumbUpdate, AJpegTheDecoderRejectsGetsNoRecordAndThePassGoesOn) {
    Write("a.jpg", SolidJpeg(16, 16, 250, 0, 0));
    Write("b.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x04zzzz", 10));
    Write("c.jpg", SolidJpeg(16, 16, 0, 0, 250));
    Start();
    for (int workers : {0, 4}) {
        ThumbWorkers = workers;
        for (bool fast : {false, true}) {
            EXPECT_FALSE(fast ? FastUpdate() : FullUpdate()) << "no restart";
            const ThumbContents thumbs = Thumbs();
            ASSERT_EQ(thumbs.count, 2) << workers << " workers, fast " << fast;
            EXPECT_EQ(thumbs.records[0].name, "a.jpg");
            EXPECT_EQ(thumbs.records[1].name, "c.jpg");
        }
    }
    EXPECT_TRUE(boxes.Shown().empty());
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        EXPECT_NE(std::filesystem::read_symlink(fd.path(), error).filename(), "b.jpg");
    }
    bool restarted = false;
    try {
        LoadPicture(EntryNamed("b.jpg"), true);
    } catch (const RestartRequest&) {
        restarted = true;
    }
    EXPECT_TRUE(restarted) << "decoded afresh, not skipped";
    EXPECT_FALSE(boxes.Shown().empty());
}

// A file of the user's whose name differs from "thumb" only in case is another file: the
// updates neither add to it nor replace it, and make "thumb" beside it.
TEST_F(ThumbUpdate, AFileNamedThumbInAnotherCaseIsLeftAlone) {
    Write("a.jpg", SolidJpeg(16, 16, 250, 0, 0));
    Write("Thumb", "the user's notes");
    Start();
    for (bool fast : {true, false}) {
        fast ? FastUpdate() : FullUpdate();
        EXPECT_EQ(testdrv::Sandbox::ReadFile(Host("Thumb")), "the user's notes") << fast;
        EXPECT_EQ(Thumbs().count, 1) << fast;
    }
}

// "thumb" cannot be made: a folder, or a link that writing must not follow. The pass still
// shows each thumbnail and says nothing.
TEST_F(ThumbUpdate, AThumbFileThatCannotBeWrittenLeavesEverythingAsItWas) {
    Write("a.jpg", SolidJpeg(30, 20, 0, 0, 250));
    testdrv::Sandbox::WriteFile(sandbox.Root() + "/outside", "keep");
    ASSERT_EQ(symlink("../outside", Host(kThumbFileName).c_str()), 0);
    Start();
    SizeViewPane(300, 200);
    for (bool fast : {false, true}) {
        fast ? FastUpdate() : FullUpdate();
        EXPECT_EQ(testdrv::Sandbox::ReadFile(sandbox.Root() + "/outside"), "keep");
    }
    std::filesystem::remove(Host(kThumbFileName));
    MakeDirectory(kThumbFileName);
    FullUpdate();
    EXPECT_TRUE(std::filesystem::is_directory(Host(kThumbFileName)));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ThumbUpdate, ThePaneShowsEachThumbnailInItsCornerWhileItIsMade) {
    StartWithPictures();
    FullThumbUpdate();
    EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 2, 2), kBlack);
    EXPECT_TRUE(Near(testdrv::Pixel(Shell.ViewPane, 5 + 9, 5 + 14), RGB(0, 0, 250)))
        << "the last one made";
    EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 5 + 8, 5 + 14), kLightGrey);
    EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, 200, 100), kLightGrey);
}

// A change of the folder during the pass (another program's file) waits until the pass has
// ended, even when a box shown during the pass runs a loop of its own (a PCX file the reader
// refuses); then the list shows it, and the new "thumb".
TEST_F(ThumbUpdate, TheTableStaysAsItWasForTheWholePass) {
    // Long enough for the watcher to settle (at most a quarter of a second) and ask.
    const std::string picture = jpeg_test::Compress(jpeg_test::MakeSamples(3000, 2000, 3));
    for (int i = 0; i < 12; ++i)
        Write("p" + std::to_string(i) + ".jpg", picture);
    pcx_test::Layout plain;
    plain.encoding = 0;
    Write("z.pcx", pcx_test::File(plain, "\x09"));
    Start();
    const int count = Table.Count;
    int shown = 0;
    platform::SetMessageBoxHook([&](const std::string&, const std::string&, UINT) {
        ++shown;
        Write("other.txt", "written meanwhile");
        testdrv::PumpFor(300); // the box's own loop, meanwhile the watcher asks
        return IDOK;
    });
    ThumbWorkers = 0;
    FullThumbUpdate();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Table.Count, count);
    EXPECT_LT(EntryNamed(kThumbFileName), 0);
    MSG queued;
    EXPECT_TRUE(
        PeekMessageA(&queued, Shell.MainWindow, kDirectoryChanged, kDirectoryChanged, PM_NOREMOVE))
        << "asked for again as the pass ended";
    EXPECT_TRUE(testdrv::PumpUntil(
        [] { return EntryNamed("other.txt") >= 0 && EntryNamed(kThumbFileName) >= 0; }));
    EXPECT_EQ(Table.Count, count + 2);
}

// Writes beyond what the disk takes fail; the count then covers only the whole records.
TEST_F(ThumbUpdate, AWriteThatFailsEndsTheWritingAndTheCountCoversWholeRecords) {
    StartWithPictures();
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4 + kThumbRecordBytes + 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    FullThumbUpdate();
    setrlimit(RLIMIT_FSIZE, &saved);
    const std::string bytes = ThumbBytes();
    EXPECT_EQ(Parse(bytes).count, 1);
    EXPECT_EQ(bytes.size(), 4u + kThumbRecordBytes + 100);
}

struct KeptCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> names; // the records the count covers after a fast update
};

// The fast update appends after the records it could read whole and name; a file of more
// records than it can name is rebuilt.
TEST_F(ThumbUpdate, AFastUpdateKeepsOnlyTheWholeRecordsItCanName) {
    const std::string two = RecordBytes("x.jpg", kLightGrey) + RecordBytes("y.jpg", kLightGrey);
    std::string beyond(4 + (kMaxThumbRecords + 1) * std::size_t{kThumbRecordBytes}, '\0');
    const std::int32_t many = kMaxThumbRecords + 1;
    std::memcpy(beyond.data(), &many, 4);
    const KeptCase cases[] = {
        {"more claimed than held",
         ThumbFileOf(5, two + std::string(5000, 'z')),
         {"x.jpg", "y.jpg", "a.jpg"}},
        {"a negative count", ThumbFileOf(-3, two), {"a.jpg"}},
        {"shorter than a count", "\x01", {"a.jpg"}},
        {"an unnamed record",
         ThumbFileOf(1, std::string(kThumbRecordBytes, 'a')),
         {std::string(kThumbNameBytes, 'a'), "a.jpg"}},
        {"more records than names", beyond, {"a.jpg"}},
    };
    Write("a.jpg", SolidJpeg(8, 8, 1, 2, 3));
    Start();
    for (const KeptCase& c : cases) {
        Write(kThumbFileName, c.bytes);
        FastUpdate();
        const ThumbContents thumbs = Thumbs();
        ASSERT_GE(thumbs.records.size(), c.names.size()) << c.what;
        EXPECT_EQ(thumbs.count, static_cast<std::int32_t>(c.names.size())) << c.what;
        for (std::size_t k = 0; k < c.names.size(); ++k)
            EXPECT_EQ(thumbs.records[k].name, c.names[k]) << c.what << ", record " << k;
    }
}

} // namespace

#include "decode/jpeg/jpeg_decoder.h"
#include "platform/message_box_hook.h"
#include "state/settings.h"
#include "state/view_state.h"
#include "tests/decode/jpeg_program_fixture.h"
#include "tests/decode/process_rerun.h"
#include "tests/decode/refused_threads.h"

#include <filesystem>
#include <string>

namespace {

using namespace jpeg_test;
using surface_test::kBlack;
using surface_test::kLightGrey;

constexpr const char* kFast = "-dct fast -nosmooth";

// A 40 x 100 grey picture in a 400 x 300 pane: picture row r lies at pane row 100 + r.
constexpr int kWidth = 40, kHeight = 100, kLeft = 180, kTop = 100;

class BackgroundDecode : public JpegProgramTest {
  protected:
    void StartOnCutPicture() {
        const std::string whole = Compress(MakeSamples(kWidth, kHeight, 1));
        Write("cut.jpg", whole.substr(0, whole.size() / 2));
        StartOnFiles();
        surface_test::SizeViewPane(400, 300);
    }

    COLORREF PaneAt(int x, int y) { return testdrv::Pixel(Shell.ViewPane, x, y); }

    // How many picture rows from the top the pane shows; the rows below must all be black.
    int RowsShown() {
        int shown = 0;
        while (shown < kHeight && PaneAt(kLeft + 3, kTop + shown) != kBlack)
            ++shown;
        for (int r = shown; r < kHeight; ++r)
            if (PaneAt(kLeft + 3, kTop + r) != kBlack)
                ADD_FAILURE() << "row " << r << " shown after the black row " << shown;
        return shown;
    }

    // The decode thread waits in the box of the picture's first warning: runs what.
    void AtTheWarning(const std::function<void()>& what) {
        platform::SetMessageBoxHook([what](const std::string&, const std::string&, UINT) {
            what();
            return IDOK;
        });
    }

    // The open files of this process that are name.
    int OpenFilesNamed(const char* name) {
        int count = 0;
        for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            if (std::filesystem::read_symlink(fd.path(), error).filename() == name)
                ++count;
        }
        return count;
    }
};

struct RateCase {
    std::int32_t rate;
    bool rowsDuring; // the decoded rows show while the thread waits in its box
    bool allAtEnd;
};

TEST_F(BackgroundDecode, EachRateCopiesItsRowsAsTheyAreDecoded) {
    StartOnCutPicture();
    const RateCase cases[] = {
        {0, false, true}, {1, true, true}, {2, true, true}, {3, false, false}};
    for (const RateCase& c : cases) {
        Prefs.RateMode = c.rate;
        int decoded = -1, shown = -1;
        AtTheWarning([&] {
            decoded = Jpeg.row;
            shown = RowsShown();
        });
        ShowByPaint("cut.jpg");
        WaitForDecode();
        ASSERT_GT(decoded, 0) << "rate " << c.rate;
        ASSERT_LT(decoded, kHeight) << "rate " << c.rate;
        EXPECT_EQ(shown, c.rowsDuring ? decoded : 0) << "rate " << c.rate;
        EXPECT_EQ(RowsShown(), c.allAtEnd ? kHeight : 0) << "rate " << c.rate;
        EXPECT_TRUE(SurfaceColours() == Djpeg(Host("cut.jpg"), kFast)) << "rate " << c.rate;
    }
}

struct FirstCopyCase {
    std::int32_t rate;
    int rowsBeforeFirstCopy; // -1: no copy at all
};

// While the pane is held, the thread stops at its first copy: after row 0 at rate 2, after
// the band of rows 0-7 at rate 1, after the last row at rate 0; rate 3 never copies.
TEST_F(BackgroundDecode, EachRateMakesItsFirstCopyAfterItsOwnRow) {
    Write("pic.jpg", Compress(MakeSamples(kWidth, kHeight, 1)));
    StartOnFiles();
    surface_test::SizeViewPane(400, 300);
    const FirstCopyCase cases[] = {{2, 1}, {1, 8}, {0, kHeight}, {3, -1}};
    for (const FirstCopyCase& c : cases) {
        Prefs.RateMode = c.rate;
        ClaimBlit();
        ShowByPaint("pic.jpg");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (c.rowsBeforeFirstCopy < 0) {
            EXPECT_EQ(DecodeControl, Idle) << "rate " << c.rate;
        } else {
            EXPECT_EQ(DecodeControl, Running) << "rate " << c.rate;
            EXPECT_EQ(Jpeg.row, c.rowsBeforeFirstCopy) << "rate " << c.rate;
        }
        ReleaseBlit();
        WaitForDecode();
    }
}

TEST_F(BackgroundDecode, AStopDuringTheWarningEndsAfterOneMoreRowAndKeepsTheDecodedRows) {
    StartOnCutPicture();
    int decoded = -1;
    AtTheWarning([&] {
        decoded = Jpeg.row;
        DecodeControl = StopRequested;
    });
    ShowByPaint("cut.jpg");
    WaitForDecode();
    ASSERT_GT(decoded, 0);
    EXPECT_EQ(PaneAt(kLeft + 3, kTop + 1), kLightGrey);
    EXPECT_EQ(Jpeg.file, nullptr);
    const Rgb reference = Djpeg(Host("cut.jpg"), kFast);
    const Rgb held = SurfaceColours();
    const std::size_t rowBytes = 3 * kWidth;
    for (int r = 0; r < kHeight; ++r) {
        const auto at = held.data.begin() + static_cast<std::ptrdiff_t>(rowBytes * r);
        if (r <= decoded)
            EXPECT_TRUE(
                std::equal(at, at + rowBytes, reference.data.begin() + (at - held.data.begin())))
                << "row " << r;
        else
            EXPECT_TRUE(std::all_of(at, at + rowBytes, [](std::uint8_t b) { return b == 0; }))
                << "row " << r << " was decoded after the stop";
    }
}

// The thread asks for its box while nobody serves the loop; the stop's wait must show it, or
// the two threads wait for each other.
TEST_F(BackgroundDecode, AStopWhileTheThreadAsksForItsBoxShowsTheBoxAndEnds) {
    StartOnCutPicture();
    MakeCurrent("cut.jpg");
    ASSERT_TRUE(LoadPicture(Table.CurrentIndex, true));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    StopDecode();
    EXPECT_EQ(DecodeControl, Idle);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Premature end of JPEG file");
    EXPECT_EQ(PaneAt(kLeft + 3, kTop + 1), kLightGrey);
}

TEST_F(BackgroundDecode, SelectingAnotherEntryStopsTheDecodeAndClosesItsFileFirst) {
    Write("big.jpg", Compress(MakeSamples(3000, 2000, 3), {.quality = 75}));
    StartOnFiles();
    Prefs.RateMode = 3;
    ShowByPaint("big.jpg");
    ASSERT_EQ(OpenFilesNamed("big.jpg"), 1) << "the decode is still running";
    EXPECT_FALSE(Load("0.txt", true));
    EXPECT_EQ(DecodeControl, Idle);
    EXPECT_EQ(OpenFilesNamed("big.jpg"), 0);
    EXPECT_EQ(PaneAt(10, 10), kLightGrey);
    const Rgb held = SurfaceColours();
    EXPECT_NE(held.data[0], 0) << "the first row was decoded";
    EXPECT_TRUE(std::all_of(held.data.end() - 3 * 3000, held.data.end(), [](std::uint8_t b) {
        return b == 0;
    })) << "the last row was not decoded";
}

// The view's decode with no thread to run it: it is released at once, the pane stays light
// grey (also when painted again, the title giving no size), and nothing waits for a thread.
TEST_F(BackgroundDecode, AThreadThatCannotBeCreatedReleasesTheDecodeAndLeavesTheGreyPane) {
    if (!RunsInProcessWith("DECODE_TEST_THREADS", "refused"))
        return;
    Write("pic.jpg", Compress(MakeSamples(kWidth, kHeight, 1)));
    StartOnFiles();
    surface_test::SizeViewPane(400, 300);
    ASSERT_TRUE(RefuseNewThreads());
    ShowByPaint("pic.jpg");
    EXPECT_EQ(DecodeControl, Idle);
    EXPECT_FALSE(Jpeg.created);
    EXPECT_EQ(Jpeg.file, nullptr);
    EXPECT_EQ(OpenFilesNamed("pic.jpg"), 0);
    EXPECT_EQ(PaneAt(kLeft + 3, kTop + 3), kLightGrey);
    InvalidateRect(Shell.ViewPane, nullptr, FALSE);
    testdrv::Pump();
    EXPECT_EQ(PaneAt(kLeft + 3, kTop + 3), kLightGrey) << "painted again";
    EXPECT_EQ(testdrv::Title(Shell.MainWindow).find("Size"), std::string::npos);
    EXPECT_FALSE(Load("0.txt", true));
    EXPECT_TRUE(Load("pic.jpg", false)) << "the synchronous path needs no thread";
    EXPECT_EQ(Surface.header.biWidth, kWidth);
}

} // namespace

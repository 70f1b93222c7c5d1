/*
 * Checks the thumbnail grid by its pixels: each test writes a "thumb" file of solid-colour
 * records, or none, starts the program on the folder, paints the pane and reads colours at known
 * cells. A record reaches a cell through its name, which must match a table entry, and through
 * Browse.GridTop, the entry shown in the first cell. The files have to exist before Start() so
 * that the table holds them when the grid is first painted. Later tests feed counts and names that
 * do not fit the file's contents.
 */
#include "state/browsing_state.h"
#include "tests/thumbs/thumb_fixture.h"
#include "thumbs/grid_layout.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace surface_test;
using namespace thumb_test;
using testdrv::Pixel;

// Unlike each other and unlike the grey and black of an empty cell, so one pixel tells which
// record was drawn.
constexpr COLORREF kRed = RGB(250, 0, 0);
constexpr COLORREF kGreen = RGB(0, 250, 0);
constexpr COLORREF kBlue = RGB(0, 0, 250);

// Twelve entries e00.txt .. e11.txt in a pane of 300 x 200 (4 x 2 whole cells), the grid
// painted from the "thumb" file the test writes.
class ThumbGrid : public ThumbTest {
  protected:
    // Writes the entries but does not start the program; a test first adds what else the folder
    // needs.
    void SetUp() override {
        ThumbTest::SetUp();
        for (int i = 0; i < 12; ++i)
            Write(EntryName(i), "text");
    }

    // Two digits keep name order equal to number order, so entry i is the file numbered i.
    static std::string EntryName(int i) {
        return std::string("e") + static_cast<char>('0' + i / 10) +
               static_cast<char>('0' + i % 10) + ".txt";
    }

    // The grid state is set before the pane is invalidated, and the pump then delivers the paint,
    // so pixels can be read on return.
    void Paint(int gridTop = 0) {
        Browse.ThumbMode = true;
        Browse.GridTop = gridTop;
        InvalidateRect(Shell.ViewPane, nullptr, FALSE);
        testdrv::Pump();
    }

    // The pane in thumbnail mode, 300 x 200 beside the scroll bar that 13 entries need.
    void StartInGrid() {
        Start();
        Browse.ThumbMode = true;
        SizeViewPane(300, 200, true);
    }

    void StartAndPaint(const std::string& thumb, int gridTop = 0) {
        // Written before the start, "thumb" is itself the thirteenth entry, the one that makes the
        // scroll bar necessary.
        Write(kThumbFileName, thumb);
        StartInGrid();
        Paint(gridTop);
    }

    // The colour at the first thumbnail pixel of cell d.
    static COLORREF CellThumbnail(int d) {
        // The 4 is the column count of a pane 300 wide; a test with another width would look in
        // the wrong cells.
        const POINT cell = CellOrigin(d, 4);
        return Pixel(Shell.ViewPane, cell.x + kThumbInset, cell.y + kThumbInset);
    }
};

// Cells are 68 pixels apart and the first starts at (5, 0). Entry 9 is in column 1 of row 2, so
// its cell is at (5 + 68, 2 * 68) = (73, 136), and only 64 of the third row's 68 pixels fit in the
// height of 200.
TEST_F(ThumbGrid, APaneOf300By200HasFourColumnsAndTwoRowsAndCutsOffTheThird) {
    StartAndPaint(ThumbFileOf(2, RecordBytes("e00.txt", kRed) + RecordBytes("e09.txt", kBlue)));
    EXPECT_EQ(GridCapacity, 7);
    EXPECT_EQ(Pixel(Shell.ViewPane, 7, 2), kBlack) << "the first frame starts at (7, 2)";
    EXPECT_EQ(Pixel(Shell.ViewPane, 6, 2), kLightGrey);
    EXPECT_EQ(Pixel(Shell.ViewPane, 7, 1), kLightGrey);
    EXPECT_EQ(Pixel(Shell.ViewPane, 10, 5), kRed) << "and its thumbnail at (10, 5)";
    EXPECT_EQ(Pixel(Shell.ViewPane, 57, 52), kRed);
    EXPECT_EQ(Pixel(Shell.ViewPane, 58, 52), kLightGrey);
    EXPECT_EQ(Pixel(Shell.ViewPane, 75, 138), kBlack) << "entry 9's cell at (73, 136)";
    EXPECT_EQ(Pixel(Shell.ViewPane, 78, 141), kBlue);
    // Four columns end at 5 + 4 * 68 = 277; the rest of the width stays background.
    for (int y : {0, 60, 100, 150, 199})
        for (int x = 277; x < 300; ++x)
            ASSERT_EQ(Pixel(Shell.ViewPane, x, y), kLightGrey) << x << ", " << y;
}

TEST_F(ThumbGrid, ARecordDrawsInTheCellOfTheEntryOfItsNameCountedFromGridTop) {
    // With the grid starting at entry 1, entry 5 falls in cell 5 - 1 = 4, and entry 0 has no cell.
    StartAndPaint(ThumbFileOf(2, RecordBytes("e05.txt", kGreen) + RecordBytes("e00.txt", kRed)), 1);
    for (int d = 0; d < 8; ++d)
        EXPECT_EQ(CellThumbnail(d), d == 4 ? kGreen : kLightGrey)
            << "cell " << d << ": entry 0 lies before the first";
}

TEST_F(ThumbGrid, StaleRecordsAreSkippedAndOfTwoWithOneNameTheLaterShows) {
    // The stale record comes first, so this also shows that skipping it does not end the reading.
    StartAndPaint(ThumbFileOf(3, RecordBytes("gone.jpg", kGreen) + RecordBytes("e02.txt", kRed) +
                                     RecordBytes("e02.txt", kBlue)));
    for (int d = 0; d < 8; ++d)
        EXPECT_EQ(CellThumbnail(d), d == 2 ? kBlue : kLightGrey) << d;
}

TEST_F(ThumbGrid, WithoutAFileEveryCellIsAnEmptyFrameWithItsCaption) {
    // The folder stands in for the absent "thumb" as the thirteenth entry.
    MakeDirectory("a-folder");
    StartInGrid();
    Table.CurrentIndex = 2;
    Paint();
    for (int d = 0; d < 8; ++d) {
        const POINT cell = CellOrigin(d, 4);
        EXPECT_EQ(Pixel(Shell.ViewPane, cell.x + 2, cell.y + 2), kBlack) << d;
        EXPECT_EQ(CellThumbnail(d), kLightGrey) << d;
        const COLORREF band = Pixel(Shell.ViewPane, cell.x + 56, cell.y + 66);
        EXPECT_EQ(band, d == 2 ? kBlack : kLightGrey) << "the selection's caption, cell " << d;
    }
}

struct HostileCase {
    const char* what;
    std::string bytes;
    std::vector<COLORREF> cells; // the first cells' thumbnails
};

// Only whole records of the file are drawn, however wrong its count.
TEST_F(ThumbGrid, ACountThatLiesShowsOnlyTheWholeRecords) {
    const std::string two = RecordBytes("e00.txt", kRed) + RecordBytes("e01.txt", kGreen);
    // Shorter than a record's pixels alone, so the third record is cut off and cell 2 must stay
    // empty.
    const std::string half = RecordBytes("e02.txt", kBlue).substr(0, 5000);
    const HostileCase cases[] = {
        {"more claimed than held", ThumbFileOf(5, two + half), {kRed, kGreen, kLightGrey}},
        {"the largest count", ThumbFileOf(0x7FFFFFFF, two), {kRed, kGreen, kLightGrey}},
        {"a negative count", ThumbFileOf(-2, two), {kLightGrey, kLightGrey, kLightGrey}},
        {"shorter than a count", std::string("\x02\x00", 2), {kLightGrey, kLightGrey}},
        {"a name without an end",
         ThumbFileOf(2, std::string(kThumbNameBytes, 'e') +
                            RecordBytes("", kBlue).substr(kThumbNameBytes) +
                            RecordBytes("e01.txt", kGreen)),
         {kLightGrey, kGreen}},
    };
    // Makes "thumb" an entry from the start; the cases then only replace its contents.
    Write(kThumbFileName, "");
    StartInGrid();
    for (const HostileCase& c : cases) {
        Write(kThumbFileName, c.bytes);
        Paint();
        for (std::size_t d = 0; d < c.cells.size(); ++d)
            EXPECT_EQ(CellThumbnail(static_cast<int>(d)), c.cells[d]) << c.what << ", cell " << d;
    }
}

// A file of more records than ThumbNames has slots: those beyond are never read.
TEST_F(ThumbGrid, RecordsBeyondTheLastSlotAreNotRead) {
    Write(kThumbFileName, "");
    const int fd = open(Host(kThumbFileName).c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    // Record k starts after the 4-byte count and k whole records. The 64-bit k keeps the offset
    // from overflowing.
    const auto place = [&](std::int64_t k, const std::string& record) {
        ASSERT_EQ(pwrite(fd, record.data(), record.size(), 4 + k * kThumbRecordBytes),
                  static_cast<ssize_t>(record.size()));
    };
    // The stretch skipped before this record reads as zeros, so those records have empty names and
    // match no entry.
    place(kMaxThumbRecords - 1, RecordBytes("e01.txt", kGreen));
    place(kMaxThumbRecords, RecordBytes("e00.txt", kRed));
    // The count covers both records, so it is the slot limit and not the count that keeps e00.txt
    // from being drawn.
    const std::int32_t count = kMaxThumbRecords + 1;
    ASSERT_EQ(pwrite(fd, &count, 4, 0), 4);
    close(fd);
    StartInGrid();
    Paint();
    EXPECT_EQ(CellThumbnail(1), kGreen);
    EXPECT_EQ(CellThumbnail(0), kLightGrey);
}

} // namespace

/*
 * Calls LoadPicture by table index and checks its answer, the kind it stores in the entry and what
 * it leaves in the view pane. Files and folders are created before Start, so that the table lists
 * them. Tests of drawing first put a known picture in the pane, which tells a pane left alone from
 * one that was cleared.
 */
#include "catalog/file_kind.h"
#include "decode/load_picture.h"
#include "tests/decode/bmp_file.h"
#include "tests/decode/surface_fixture.h"
#include "tests/program/program_fixture.h"

#include <unistd.h>

namespace {

using namespace surface_test;
using testdrv::Pixel;

// The fixture has the name of the function under test, so the tests must call the function as
// ::LoadPicture.
class LoadPicture : public ProgramTest {
  protected:
    void Write(const std::string& name, const std::string& bytes) {
        testdrv::Sandbox::WriteFile(sandbox.Home() + "/" + name, bytes);
    }

    // The pane showing a 200 x 100 picture, so that what a load draws shows.
    void ShowAPicture() {
        // The picture is centred: its left edge is at (400 - 200) / 2 = 100 and its top at (300 -
        // 100) / 2 = 100, so pane point (150, 150) shows picture point (50, 50).
        SizeViewPane(400, 300);
        MakePatternSurface(200, 100);
        ShowSurface(KindJpeg);
        ASSERT_EQ(ShownAt(150, 150), Spot(50, 50));
    }
};

// A 2 x 1 24-bit picture.
const std::string kBmpBytes = bmp_test::File(
    {.width = 2, .height = 1, .bits = 24, .pixels = std::string("\1\2\3\4\5\6\0\0", 8)});

struct KindCase {
    const char* name;
    std::string bytes;
    std::int32_t kind;
    bool holdsPicture;
};

// kJpegBytes declaring 65500 x 65500 pixels (the library's most), more than a surface holds.
std::string OversizedJpeg() {
    std::string bytes = kJpegBytes;
    // The length is given because the bytes contain zeros, which would end a plain literal early.
    const std::string frame("\xFF\xC0\x00\x0B\x08\x00\x01\x00\x01", 9);
    // Only the height and width change, from 1 to 0xFFDC = 65500 each; the segment keeps its
    // length and the rest of the file its place.
    bytes.replace(bytes.find(frame), frame.size(),
                  std::string("\xFF\xC0\x00\x0B\x08\xFF\xDC\xFF\xDC", 9));
    return bytes;
}

TEST_F(LoadPicture, StoresTheKindFoundAfreshAndAnswersWhetherTheSurfaceHoldsThePicture) {
    const KindCase cases[] = {
        {"a.txt", "hello", KindUnknown, false},
        {"b.ico", std::string("\0\0\1\0\0\0", 6), KindIcons, false},
        {"c.jpg", kJpegBytes, KindJpeg, true},
        {"c2.jpg", OversizedJpeg(), KindJpeg, false},
        {"d.pcx", "\x0A\x05", KindPcx, false},
        {"e.jpg", kGifBytes, KindGif, true}, // scanned as a JPEG, a GIF by now
        {"f.bmp", "BM", KindBmp, false},     // a refused file leaves no picture
        {"f2.bmp", kBmpBytes, KindBmp, true},
        {"g.tga", std::string("\0\0\2\0", 4), KindTarga, false},
        {"h.ppm", "P6", KindPpm, false},
        {"i.mid", "MThd", KindNoReader, false}, // nothing is loaded, so the surface is stale
    };
    for (const KindCase& c : cases)
        Write(c.name, c.bytes);
    Start();
    for (const KindCase& c : cases) {
        const int index = EntryNamed(c.name);
        ASSERT_GE(index, 0) << c.name;
        // Starts each entry with a wrong kind, so that a load which stored nothing would fail the
        // check below.
        Table.storage[index].Kind = c.kind == KindJpeg ? KindGif : KindJpeg;
        EXPECT_EQ(::LoadPicture(index, false), c.holdsPicture) << c.name;
        EXPECT_EQ(Table.storage[index].Kind, c.kind) << c.name;
        // Stays down even for refused files and unknown kinds; the deleted file below raises it.
        EXPECT_FALSE(ReportFlag) << c.name;
    }
}

TEST_F(LoadPicture, ADeletedPlainFileShowsTheEmptyPaneAndHoldsNoPicture) {
    Write("pic.jpg", kJpegBytes);
    Start();
    ShowAPicture();
    // The entry outlives its file, so the load meets a name that is no longer there.
    ASSERT_EQ(unlink((sandbox.Home() + "/pic.jpg").c_str()), 0);
    EXPECT_FALSE(::LoadPicture(Table.CurrentIndex, true));
    EXPECT_EQ(Table.storage[Table.CurrentIndex].Kind, KindUnknown) << "its entry class";
    EXPECT_TRUE(ReportFlag);
    EXPECT_EQ(Pixel(Shell.ViewPane, 150, 150), kLightGrey);
}

TEST_F(LoadPicture, AFolderIsStoredAsAFolderAndShowsTheEmptyPane) {
    MakeDirectory("sub");
    Start();
    ShowAPicture();
    EXPECT_FALSE(::LoadPicture(EntryNamed("sub"), true));
    EXPECT_EQ(Table.storage[EntryNamed("sub")].Kind, KindDirectory);
    EXPECT_EQ(Pixel(Shell.ViewPane, 150, 150), kLightGrey);
}

TEST_F(LoadPicture, AKindWithoutAReaderDrawsNothing) {
    Write("song.mid", "MThd");
    Start();
    ShowAPicture();
    EXPECT_FALSE(::LoadPicture(Table.CurrentIndex, true));
    // The earlier picture is still there, where a folder would have cleared the pane.
    EXPECT_EQ(ShownAt(150, 150), Spot(50, 50));
}

TEST_F(LoadPicture, AnIndexOutsideTheTableLoadsNothing) {
    Write("pic.jpg", kJpegBytes);
    Start();
    ShowAPicture();
    // Count is the first index past the end. Both bad indices must be caught before an entry is
    // read, and the pane is still cleared.
    EXPECT_FALSE(::LoadPicture(Table.Count, true));
    EXPECT_FALSE(::LoadPicture(-1, true));
    EXPECT_EQ(Pixel(Shell.ViewPane, 150, 150), kLightGrey);
}

} // namespace

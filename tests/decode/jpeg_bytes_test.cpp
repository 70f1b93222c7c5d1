// The JPEG reader as a function on bytes in memory, into a picture of its own: no surface, no
// pane, no box, no file. Its pictures are held to djpeg's of the same bytes, and on an 8-bit
// display to the view's own decode.
#include "decode/jpeg/jpeg_reader.h"
#include "decode/load_failure.h"
#include "state/settings.h"
#include "tests/decode/jpeg_program_fixture.h"
#include "tests/decode/process_rerun.h"
#include "tests/decode/reader_bytes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <jerror.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace jpeg_test;
using Level = RaisedMessage::Level;

// djpeg's options for the settings the reader runs with by default here; both matter, since the
// other DCT or smooth upsampling gives slightly different samples.
constexpr const char* kFast = "-dct fast -nosmooth";

ReadResult ReadBytes(const std::string& bytes, MemoryPicture& picture) {
    return reader_bytes::ReadBytes(ReadJpegPicture, bytes, picture);
}

// The picture as colours, top row first: 24-bit pixels read as blue, green, red, 8-bit ones
// through its colours.
Rgb Colours(MemoryPicture& picture) {
    const BITMAPINFOHEADER& h = picture.Header();
    Rgb rgb{h.biWidth, h.biHeight, {}};
    for (int r = 0; r < h.biHeight; ++r) {
        const std::span<std::uint8_t> row = picture.Row(r);
        for (int x = 0; x < h.biWidth; ++x) {
            // The stride of three bytes serves both depths: index 5 finds its colour at bytes 15
            // to 17 of the table, and pixel 5 of a 24-bit row lies at bytes 15 to 17 of the row.
            // The table is red first, the row blue first, so the insert below swaps only the
            // latter.
            const std::uint8_t* p =
                h.biBitCount == 8 ? picture.Colours().data() + 3 * row[x] : row.data() + 3 * x;
            if (h.biBitCount == 8)
                rgb.data.insert(rgb.data.end(), {p[0], p[1], p[2]});
            else
                rgb.data.insert(rgb.data.end(), {p[2], p[1], p[0]});
        }
    }
    return rgb;
}

// djpeg's picture of the bytes, through a file of this process's own.
Rgb Reference(const std::string& bytes, const std::string& options) {
    // The process number keeps test processes running side by side from overwriting each other's
    // file. Within one process each call replaces the file of the last.
    const std::string path =
        testing::TempDir() + "/jpeg-bytes-reference-" + std::to_string(getpid()) + ".jpg";
    testdrv::Sandbox::WriteFile(path, bytes);
    return Djpeg(path, options);
}

// The picture with its SOF's size replaced.
std::string WithDeclaredSize(std::string bytes, int width, int height) {
    // The bytes must be a baseline picture, whose frame header starts with FF C0. After the marker
    // come two bytes of length and one of precision, so the height is at 5 and the width at 7. For
    // 30000 x 20000 they become 4E 20 and 75 30.
    const std::size_t sof = bytes.find("\xFF\xC0");
    bytes[sof + 5] = static_cast<char>(height >> 8);
    bytes[sof + 6] = static_cast<char>(height & 0xFF);
    bytes[sof + 7] = static_cast<char>(width >> 8);
    bytes[sof + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

// The messages, as (level, code): a warning without values of its own keeps the stale ones
// the library left.
struct Message {
    Level level;
    int code;
    // Lets whole lists of messages be compared at once, order included.
    bool operator==(const Message&) const = default;
};
std::vector<Message> Raised(const ReadResult& result) {
    std::vector<Message> raised;
    for (const RaisedMessage& m : result.messages)
        raised.push_back({m.level, m.code});
    return raised;
}

struct PictureCase {
    const char* what;
    std::string bytes;
    int width, height;
};

TEST(JpegBytes, ReadsEachKindOfPictureAsTrueColourAsDjpegDecodesIt) {
    // Widths of 101 and 37 are no multiple of 8, so the last blocks are cut, and at three bytes a
    // pixel the rows need padding: 303 bytes become 304.
    const PictureCase cases[] = {
        {"baseline colour", Compress(MakeSamples(101, 30, 3)), 101, 30},
        {"grey", Compress(MakeSamples(101, 30, 1)), 101, 30},
        {"progressive", Compress(MakeSamples(64, 48, 3), {.progressive = true}), 64, 48},
        {"Adobe's inverted CMYK", Compress(MakeSamples(37, 20, 4)), 37, 20},
    };
    for (const PictureCase& c : cases) {
        MemoryPicture target;
        const ReadResult result = ReadBytes(c.bytes, target);
        ASSERT_TRUE(result.HoldsPicture()) << c.what;
        // A clean read leaves the code at 0 and the list of messages empty.
        EXPECT_EQ(result.messageCode, 0) << c.what;
        EXPECT_TRUE(result.messages.empty()) << c.what;
        EXPECT_EQ(target.Header().biWidth, c.width) << c.what;
        EXPECT_EQ(target.Header().biHeight, c.height) << c.what;
        EXPECT_EQ(target.Header().biBitCount, 24) << c.what;
        const Rgb reference = Reference(c.bytes, kFast);
        ASSERT_EQ(reference.width, c.width) << c.what;
        EXPECT_TRUE(Colours(target) == reference) << c.what;
    }
}

TEST(JpegBytes, TheSettingsDctAndUpsamplingReachTheReader) {
    const std::string bytes = Compress(MakeSamples(64, 48, 3));
    // Unless the two decodes differ for this picture, the comparison at the end would hold even if
    // the settings never reached the reader.
    ASSERT_FALSE(Reference(bytes, kFast) == Reference(bytes, "-dct int"));
    // Both settings are switched together, and so are djpeg's options: without -nosmooth it
    // upsamples smoothly, which is its default.
    Prefs.SlowDctFlag = 1;
    Prefs.FancyUpFlag = 1;
    MemoryPicture target;
    ASSERT_TRUE(ReadBytes(bytes, target).HoldsPicture());
    EXPECT_TRUE(Colours(target) == Reference(bytes, "-dct int"));
}

// The library's own ending of a short stream: one warning, and the rest of the picture made
// up to its last row.
TEST(JpegBytes, ATruncatedFileGivesThePictureItsBytesMakeAndThePrematureEndWarning) {
    for (bool progressive : {false, true}) {
        const std::string whole =
            Compress(MakeSamples(64, 64, 3), {.quality = 90, .progressive = progressive});
        // Multiplying first keeps the cut exact to a byte; dividing first would drop the remainder
        // before the 6 is applied.
        const std::string cut = whole.substr(0, whole.size() * 6 / 10);
        MemoryPicture target;
        const ReadResult result = ReadBytes(cut, target);
        ASSERT_TRUE(result.HoldsPicture()) << progressive;
        EXPECT_EQ(result.messageCode, 0) << progressive;
        // Exactly one warning is allowed. It does not count as an error, so messageCode above
        // stays 0.
        EXPECT_EQ(Raised(result), (std::vector<Message>{{Level::Warning, JWRN_JPEG_EOF}}))
            << progressive;
        const Rgb reference = Reference(cut, kFast);
        // djpeg, too, fills the picture up to all 64 rows, so the comparison covers the made-up
        // part as well.
        ASSERT_EQ(reference.height, 64) << progressive;
        EXPECT_TRUE(Colours(target) == reference) << progressive;
    }
}

struct RefusedCase {
    const char* what;
    std::string bytes;
    std::vector<Message> raised; // the error, if any, last
    int value;                   // the error's first value; -1 for an error without values
};

TEST(JpegBytes, RefusedFilesGiveNoPictureAndTheLibrarysErrorOrNone) {
    const std::string small = Compress(MakeSamples(16, 16, 3));
    // The first four are refused by the library, which leaves its error last in the list. The last
    // one has a header the library accepts, but its 30000 x 20000 pixels would take 1.8 GB at 24
    // bits, and the target's refusal raises no library message.
    const RefusedCase cases[] = {
        {"not a JPEG file", "GIF89a", {{Level::Error, JERR_NO_SOI}}, 'G'},
        {"no bytes at all", "", {{Level::Error, JERR_INPUT_EMPTY}}, -1},
        {"12-bit samples", WithTwelveBitSamples(small), {{Level::Error, JERR_BAD_PRECISION}}, 12},
        {"ending in its tables: the end marker the source makes up ends the header",
         small.substr(0, 40),
         {{Level::Warning, JWRN_JPEG_EOF}, {Level::Error, JERR_NO_IMAGE}},
         -1},
        {"larger than the surface holds: the target refuses it",
         WithDeclaredSize(small, 30000, 20000),
         {},
         -1},
    };
    for (const RefusedCase& c : cases) {
        MemoryPicture target;
        const ReadResult result = ReadBytes(c.bytes, target);
        EXPECT_FALSE(result.HoldsPicture()) << c.what;
        // messageCode repeats the code of the error that ended the read, and is 0 when the target
        // refused.
        EXPECT_EQ(result.messageCode, c.raised.empty() ? 0 : c.raised.back().code) << c.what;
        // Library errors travel as messages with a code and values, so the text stays empty for
        // them too.
        EXPECT_TRUE(result.reason.empty()) << c.what;
        EXPECT_EQ(Raised(result), c.raised) << c.what;
        // Tested first because back() needs a message to look at: the refusal by the target has
        // none, and its value is -1.
        if (c.value >= 0) {
            EXPECT_EQ(result.messages.back().values[0], c.value) << c.what;
        }
        EXPECT_TRUE(target.Pixels().empty()) << c.what;
    }
}

class JpegBytesInProgram : public JpegProgramTest {};

// The reader quantises as the view does, and leaves the view's surface as it was.
TEST_F(JpegBytesInProgram, OnAnEightBitDisplayTheReaderGivesTheViewsIndicesAndColours) {
    // The comparison needs an 8-bit display; where this gives false the test ends here with
    // nothing checked.
    if (!RunsOnEightBitDisplay())
        return;
    struct Case {
        const char* name;
        std::string bytes;
        std::int32_t ditherMode, twoPass;
    };
    const Case cases[] = {{"grey.jpg", Compress(MakeSamples(101, 40, 1)), 0, 0},
                          {"two.jpg", Compress(MakeSamples(101, 40, 3)), 2, 1},
                          {"ordered.jpg", Compress(MakeSamples(101, 40, 3)), 1, 0}};
    // The files have to be on disk before the program is started on them.
    for (const Case& c : cases)
        Write(c.name, c.bytes);
    StartOnFiles();
    for (const Case& c : cases) {
        // Set before the view decodes, and left alone until the reader has run, so that both
        // quantise under the same settings.
        Prefs.DitherMode = c.ditherMode;
        Prefs.TwoPassFlag = c.twoPass;
        ShowByPaint(c.name);
        // The surface can be read only once the decode has finished.
        WaitForDecode();
        ASSERT_EQ(Surface.header.biBitCount, 8) << c.name;
        const Rgb view = SurfaceColours();
        // A copy, made before the reader runs, of all 40 rows with their padding: 101 indices take
        // 104 bytes in a row. The comparison below covers length and padding too, so the reader's
        // rows must have the same stride.
        const std::vector<std::uint8_t> indices(Surface.bits, Surface.bits + SurfaceStride() * 40);
        MemoryPicture target;
        ASSERT_TRUE(ReadBytes(c.bytes, target).HoldsPicture()) << c.name;
        ASSERT_EQ(target.Header().biBitCount, 8) << c.name;
        EXPECT_TRUE(std::ranges::equal(target.Pixels(), indices)) << c.name;
        EXPECT_TRUE(Colours(target) == view) << c.name;
        // Compares again after the read; the view's colours taken earlier would differ if the
        // reader had written to the surface.
        EXPECT_TRUE(SurfaceColours() == view) << c.name << ": the surface is the view's still";
    }
}

TEST_F(JpegBytesInProgram, TheReaderShowsNoBoxNotesNoFailureAndLeavesThePaneAlone) {
    Write("shown.jpg", Compress(MakeSamples(16, 16, 3)));
    StartOnFiles();
    ShowByPaint("shown.jpg");
    WaitForDecode();
    const Rgb shown = SurfaceColours();
    // The pixel at the picture's top left corner, where a reader that drew would change the pane.
    const COLORREF pixel = testdrv::Pixel(Shell.ViewPane, Place.originX, Place.originY);
    const std::string whole = Compress(MakeSamples(64, 64, 3));
    ReportFlag = true;
    // One input of each sort: half a picture, which raises a warning, and bytes that are no JPEG
    // at all, which raise an error.
    for (const std::string& bytes : {whole.substr(0, whole.size() / 2), std::string("BM..")}) {
        MemoryPicture target;
        // Makes sure there was something to report; otherwise the missing boxes below would prove
        // nothing.
        EXPECT_NE(ReadBytes(bytes, target).messages.size(), 0u);
    }
    // A box or a repaint may still be waiting in the message queue, so the queue gets its turn
    // before the checks.
    testdrv::Pump();
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(LoadFailure(), "");
    EXPECT_TRUE(SurfaceColours() == shown);
    EXPECT_EQ(testdrv::Pixel(Shell.ViewPane, Place.originX, Place.originY), pixel);
}

} // namespace

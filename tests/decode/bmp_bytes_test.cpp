// The BMP reader as a function on bytes in memory, into a picture of its own: no program, no
// surface, no file.
#include "decode/bmp/bmp_reader.h"
#include "tests/decode/bmp_file.h"
#include "tests/decode/reader_bytes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace bmp_test;

ReadResult ReadBytes(const std::string& bytes, MemoryPicture& picture) {
    return reader_bytes::ReadBytes(ReadBmp, bytes, picture);
}

using reader_bytes::RowOf;

// Rows stored bottom-up or top-down land at their picture rows, in the file's own depth.
TEST(BmpBytes, ReadsThePictureInTheFilesDepthWhateverItsRowOrder) {
    const std::vector<std::vector<std::uint32_t>> picture = {{0x010203, 0x040506},
                                                             {0x0A0B0C, 0x0D0E0F}};
    for (bool topDown : {false, true}) {
        Bmp bmp{.width = 2, .height = topDown ? -2 : 2, .bits = 24};
        bmp.pixels = Rows(picture, 24, topDown);
        MemoryPicture target;
        const ReadResult result = ReadBytes(File(bmp), target);
        ASSERT_TRUE(result.HoldsPicture()) << result.reason;
        EXPECT_EQ(target.Header().biWidth, 2);
        EXPECT_EQ(target.Header().biHeight, 2) << "the height without its sign";
        EXPECT_EQ(target.Header().biBitCount, 24);
        EXPECT_EQ(RowOf(target, 0, 6), (std::vector<std::uint8_t>{3, 2, 1, 6, 5, 4})) << topDown;
        EXPECT_EQ(RowOf(target, 1, 6), (std::vector<std::uint8_t>{12, 11, 10, 15, 14, 13}))
            << topDown;
    }
}

TEST(BmpBytes, AnIndexedPictureBringsItsColours) {
    Bmp bmp{.width = 3, .height = 1, .bits = 8, .colorsUsed = 2};
    bmp.colors = {{200, 100, 50}, {1, 2, 3}};
    bmp.pixels = Rows({{1, 0, 1}}, 8);
    MemoryPicture target;
    ASSERT_TRUE(ReadBytes(File(bmp), target).HoldsPicture());
    EXPECT_EQ(target.Colours(), (std::vector<std::uint8_t>{200, 100, 50, 1, 2, 3}));
    EXPECT_EQ(RowOf(target, 0, 3), (std::vector<std::uint8_t>{1, 0, 1}));
}

// A file that ends early keeps the rows it holds; those it lacks stay zero.
TEST(BmpBytes, AShortFileGivesTheRowsItHolds) {
    Bmp bmp{.width = 4, .height = 3, .bits = 8, .colorsUsed = 1};
    bmp.colors = {{9, 9, 9}};
    bmp.pixels = Rows({{0, 0, 0, 0}, {0, 0, 0, 0}, {7, 7, 7, 7}}, 8).substr(0, 4);
    bmp.imageSize = 12;
    MemoryPicture target;
    ASSERT_TRUE(ReadBytes(File(bmp), target).HoldsPicture());
    EXPECT_EQ(RowOf(target, 2, 4), (std::vector<std::uint8_t>{7, 7, 7, 7})) << "stored first";
    EXPECT_EQ(RowOf(target, 0, 4), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

struct RefusedCase {
    const char* what;
    std::string bytes;
    std::string reason; // empty: the target refused the size
};

TEST(BmpBytes, RefusedFilesGiveNoPictureAndTheReason) {
    // The header size is the text's bytes 14 to 17, "text" read little-endian.
    const std::string text = "BM............text, not a picture";
    const RefusedCase cases[] = {
        {"a text file starting BM", text,
         "not a BMP picture: its header size is " +
             std::to_string('t' | 'e' << 8 | 'x' << 16 | 't' << 24) + " bytes"},
        {"nothing after the signature", "BM", "the file ends inside its headers"},
        {"wider than any surface",
         File({.width = 70000, .height = 1, .bits = 24, .pixels = std::string(210000, '\0')}), ""},
    };
    for (const RefusedCase& c : cases) {
        MemoryPicture target;
        const ReadResult result = ReadBytes(c.bytes, target);
        EXPECT_FALSE(result.HoldsPicture()) << c.what;
        EXPECT_EQ(result.reason, c.reason) << c.what;
        EXPECT_EQ(target.Header().biWidth, 0) << c.what;
        EXPECT_TRUE(target.Pixels().empty()) << c.what;
    }
}

// A target with rows in view that keeps, when told the band is read, a copy of its pixels
// then, to show what a first paint of that band would show.
class BandRecorder : public MemoryPicture {
  public:
    explicit BandRecorder(RowBand view) : view_(view) {}
    RowBand RowsInView() const override { return view_; }
    void RowsRead(RowBand band) override {
        bands.push_back(band);
        const std::span<std::uint8_t> all = Pixels();
        atFirstPaint.assign(all.begin(), all.end());
    }
    std::vector<RowBand> bands;
    std::vector<std::uint8_t> atFirstPaint;

  private:
    RowBand view_;
};

// Each row of the picture, 24-bit, at its picture row, the file cut when asked to three rows
// and five bytes of a fourth; the picture as a read in the file's order gives it.
struct BandFile {
    std::string bytes;
    MemoryPicture plain;
};

void MakeBandFile(int width, int height, bool topDown, bool cut, BandFile& file) {
    std::vector<std::vector<std::uint32_t>> picture(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture[static_cast<std::size_t>(y)].push_back(
                0x102030u * static_cast<unsigned>(y + 1) +
                0x010101u * static_cast<unsigned>(x + 1));
    Bmp bmp{.width = width, .height = topDown ? -height : height, .bits = 24};
    bmp.pixels = Rows(picture, 24, topDown);
    bmp.imageSize = static_cast<std::int64_t>(bmp.pixels.size());
    if (cut)
        bmp.pixels.resize(3 * bmp.pixels.size() / static_cast<std::size_t>(height) + 5);
    file.bytes = File(bmp);
    ASSERT_TRUE(ReadBytes(file.bytes, file.plain).HoldsPicture());
}

// A large picture's rows in view are read and handed over before any other row is read;
// the picture comes out as a read in the file's order makes it, whatever the band, also from
// a file that ends early.
TEST(BmpBytes, TheRowsInViewAreReadFirstAndThePictureIsUnchanged) {
    constexpr int kWidth = 3, kHeight = 10, kStride = 12;
    const struct {
        int first, count;
        bool told; // a band short of the whole picture is handed over first
    } views[] = {{3, 4, true},  {0, 4, true}, {6, 4, true}, {0, 10, false},
                 {0, 0, false}, {8, 9, true}, {-2, 5, true}};
    for (bool topDown : {false, true})
        for (bool cut : {false, true}) {
            BandFile file;
            ASSERT_NO_FATAL_FAILURE(MakeBandFile(kWidth, kHeight, topDown, cut, file));
            const std::span<std::uint8_t> whole = file.plain.Pixels();
            for (const auto& v : views) {
                const std::string what = std::to_string(v.first) + "+" + std::to_string(v.count) +
                                         (topDown ? " top-down" : "") + (cut ? " cut" : "");
                BandRecorder target({v.first, v.count});
                ASSERT_TRUE(ReadBytes(file.bytes, target).HoldsPicture()) << what;
                const std::span<std::uint8_t> read = target.Pixels();
                EXPECT_TRUE(std::equal(read.begin(), read.end(), whole.begin(), whole.end()))
                    << what;
                ASSERT_EQ(target.bands.size(), v.told ? 1u : 0u) << what;
                if (!v.told || cut)
                    continue;
                const int first = std::max(v.first, 0);
                const int end = std::min(v.first + v.count, kHeight);
                EXPECT_EQ(target.bands[0].first, first) << what;
                EXPECT_EQ(target.bands[0].count, end - first) << what;
                for (int r = 0; r < kHeight; ++r) {
                    const auto at = std::ptrdiff_t{kStride} * (kHeight - 1 - r);
                    const std::vector<std::uint8_t> row(target.atFirstPaint.begin() + at,
                                                        target.atFirstPaint.begin() + at + kStride);
                    const std::vector<std::uint8_t> final(whole.begin() + at,
                                                          whole.begin() + at + kStride);
                    const bool inView = r >= first && r < end;
                    EXPECT_EQ(row, inView ? final : std::vector<std::uint8_t>(kStride, 0))
                        << "row " << r << " of view " << what;
                }
            }
        }
}

} // namespace

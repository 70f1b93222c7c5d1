// Every TIFF of the picture corpus through ruvimo-dump as stored (no orientation applied, no
// profile converted), against libtiff's own tool tiff2rgba on the same file, its pixels (colours
// multiplied by alpha) composited over the pane's grey as the reader composites them: the same
// pixels, or a refusal with its reason, or a difference explained below.
#include "tests/e2e/child_process.h"
#include "tests/tools/corpus_dumps.h"
#include "tests/tools/corpus_pictures.h"
#include "tests/tools/corpus_tally.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tiffio.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using corpus_pictures::LargestDifference;

const std::string kCorpus = RUVIMO_CORPUS_DIR;

std::uint32_t Over(std::uint32_t colour, std::uint32_t alpha) {
    return std::min<std::uint32_t>(255, colour + (192 * (255 - alpha) + 127) / 255);
}

// tiff2rgba's uncompressed RGBA output, its rows as libtiff reads their samples.
e2e::Image ReadRgba(const std::string& path) {
    TIFF* tiff = TIFFOpen(path.c_str(), "r");
    if (!tiff)
        return {};
    std::uint32_t width = 0, height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    e2e::Image image(static_cast<int>(width), static_cast<int>(height), 0);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(TIFFScanlineSize(tiff)));
    for (std::uint32_t y = 0; y < height && TIFFReadScanline(tiff, row.data(), y, 0) >= 0; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t* p = &row[4 * x];
            image.pixels[y * width + x] =
                Over(p[0], p[3]) << 16 | Over(p[1], p[3]) << 8 | Over(p[2], p[3]);
        }
    TIFFClose(tiff);
    return image;
}

e2e::Image Reference(const fs::path& file, const fs::path& out) {
    const e2e::RunResult result =
        e2e::Run({"tiff2rgba", "-c", "none", file.string(), out.string()});
    return result.status == 0 ? ReadRgba(out.string()) : e2e::Image{};
}

enum class Outcome {
    Exact,
    Flipped,   // the reference turns the picture upside down by its orientation; we keep it
    WithinOne, // alpha not multiplied in: composited from the samples, not from libtiff's
               // colours multiplied by it and rounded first
    Refused,
};

struct Expected {
    Outcome outcome;
    const char* reason; // of a refusal
};

const char* const kNoDirectory = "a TIFF file whose first directory cannot be read (";
const char* const kNoColours = "a TIFF picture libtiff cannot turn into colours (";
const char* const kBadData = "a TIFF file whose data is damaged or ends early, at row ";

// Files whose outcome is not the reference's exact pixels; every other file has them. The
// reason of a refusal is its start; the rest is libtiff's own words.
const std::map<std::string, Expected> kNotExact = {
    {"gdk-pixbuf/dpi.tiff", {Outcome::WithinOne, ""}},
    {"pillow/tiff_wrong_bits_per_sample.tiff", {Outcome::WithinOne, ""}},
    {"pillow/g4_orientation_8.tif", {Outcome::Flipped, ""}},
    // Compression 0, and tiles of 10092696 columns.
    {"gdk-pixbuf/fail/bug784903-overflow-dimensions.tiff",
     {Outcome::Refused, "a TIFF picture of compression 0, which this libtiff does not decode"}},
    // YCbCr coefficients all zero: libtiff's conversion refuses them.
    {"image-rs/images/tiff/testsuite/ycbcr_lzw_broken.tif", {Outcome::Refused, kNoColours}},
    {"image-tiff/fuzz_images/divide_by_zero/id-000000_sig-06_src-000036_op-havoc_rep-4.tiff",
     {Outcome::Refused, kNoDirectory}},
    {"image-tiff/fuzz_images/inf_loop/id-000039_src-000640_op-havoc_rep-4.tiff",
     {Outcome::Refused, kBadData}},
    {"image-tiff/fuzz_images/oom_crash/id-000039_sig-06_src-000066+000044_op-splice_rep-4.tiff",
     {Outcome::Refused, kNoDirectory}},
    {"image-tiff/fuzz_images/oor_panic/colormap-shl-overflow.tiff",
     {Outcome::Refused, kNoDirectory}},
    // Floating-point and 24-bit samples.
    {"image-tiff/gradient-1c-32b-float.tiff", {Outcome::Refused, kNoColours}},
    {"image-tiff/predictor-3-rgb-f32.tif", {Outcome::Refused, kNoColours}},
    {"image-tiff/seq/seq-3c-24b-planar-6296c0c9.tiff", {Outcome::Refused, kNoColours}},
    // Damaged LZW from row 11, and JPEG tables the library refuses.
    {"imagetestsuite/m10-42c19f8e79e582bef107f372f18a074b.tif", {Outcome::Refused, kBadData}},
    {"imagetestsuite/m2-f0d7bcb90496c323c880a9773dfe93ff.tif", {Outcome::Refused, kBadData}},
    {"imagetestsuite/m8-f0d7bcb90496c323c880a9773dfe93ff.tif", {Outcome::Refused, kBadData}},
    {"metadata-extractor/fuzzing/crash-101cc3460e0fd2904d442080e96617d2fe01b29f.tif",
     {Outcome::Refused, kNoDirectory}},
    {"metadata-extractor/fuzzing/crash-2b10c2047f37254a2b7928f9af4a7bfac23507ae.tif",
     {Outcome::Refused, kNoDirectory}},
    {"pillow/crash-0c7e0e8e11ce787078f00b5b0ca409a167f070e0.tif", {Outcome::Refused, kBadData}},
    {"pillow/crash-f46f5b2f43c370fe65706c11449f567ecc345e74.tif", {Outcome::Refused, kBadData}},
    {"pillow/oom-225817ca0f8c663be7ab4b9e717b02c661e66834.tif", {Outcome::Refused, kNoDirectory}},
};

struct Result : corpus_dumps::Dumped {
    e2e::Image reference;
};

Result Compare(const fs::path& file, const fs::path& folder) {
    auto r =
        corpus_dumps::Dump<Result>(fs::relative(file, kCorpus + "/tiff").string(), file, folder);
    r.reference = Reference(file, folder / "reference.tif");
    return r;
}

e2e::Image UpsideDown(const e2e::Image& image) {
    e2e::Image turned = image;
    const auto width = static_cast<std::size_t>(image.width);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&image.pixels[static_cast<std::size_t>(y) * width], width,
                    &turned.pixels[static_cast<std::size_t>(image.height - 1 - y) * width]);
    return turned;
}

void Check(const Result& r, const Expected& expected) {
    if (expected.outcome == Outcome::Refused) {
        EXPECT_EQ(r.dump.status, 1) << r.name;
        const std::string start = "ruvimo-dump: " + r.file + ": " + expected.reason;
        EXPECT_EQ(r.dump.err.rfind(start, 0), 0u) << r.name << ": " << r.dump.err;
        return;
    }
    ASSERT_EQ(r.dump.status, 0) << r.name << ": " << r.dump.err;
    ASSERT_GT(r.reference.width, 0) << r.name << ": no reference picture";
    ASSERT_EQ(r.ours.width * 100000 + r.ours.height,
              r.reference.width * 100000 + r.reference.height)
        << r.name;
    switch (expected.outcome) {
    case Outcome::Exact:
        EXPECT_EQ(LargestDifference(r.ours, r.reference), 0) << r.name;
        return;
    case Outcome::Flipped:
        EXPECT_NE(LargestDifference(r.ours, r.reference), 0) << r.name << " is the reference's";
        EXPECT_EQ(LargestDifference(r.ours, UpsideDown(r.reference)), 0) << r.name;
        return;
    case Outcome::WithinOne:
        EXPECT_EQ(LargestDifference(r.ours, r.reference), 1) << r.name;
        return;
    case Outcome::Refused:
        return;
    }
}

// The folder's files, but the notes and renderings beside them.
std::vector<fs::path> CorpusFiles() {
    return corpus_dumps::FilesUnder(kCorpus + "/tiff", [](const fs::path& file) {
        return file.extension() != ".png" && file.extension() != ".md";
    });
}

TEST(TiffCorpus, EveryFileShowsTheReferencePixelsOrIsRefusedWithItsReason) {
    if (!fs::is_directory(kCorpus + "/tiff"))
        GTEST_SKIP() << "no picture corpus at " << kCorpus;
    const std::vector<Result> results = corpus_dumps::CompareAll(CorpusFiles(), Compare);
    const auto counts =
        corpus_tally::CheckEach(results, kNotExact, Expected{Outcome::Exact, ""}, Check);
    EXPECT_GE(results.size(), 45u) << "the corpus's TIFF folder is incomplete";
    corpus_tally::Print("TIFF", counts,
                        {{Outcome::Exact, "exact"},
                         {Outcome::Flipped, "flipped by the reference's orientation"},
                         {Outcome::WithinOne, "within 1 (alpha not multiplied in)"},
                         {Outcome::Refused, "refused"}});
}

} // namespace

// Every TIFF of the picture corpus through ruvimo-dump as stored (no orientation applied, no
// profile converted), against libtiff's own tool tiff2rgba on the same file, its pixels (colours
// multiplied by alpha) composited over the pane's grey as the reader composites them: the same
// pixels, or a refusal with its reason, or a difference explained below.
#include "tests/e2e/child_process.h"
#include "tests/e2e/picture_files.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <thread>
#include <tiffio.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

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

struct Result {
    std::string name;
    e2e::RunResult dump;
    e2e::Image ours;
    e2e::Image reference;
};

Result Compare(const fs::path& file, const fs::path& out, const fs::path& rgba) {
    Result r;
    r.name = fs::relative(file, kCorpus + "/tiff").string();
    r.dump = e2e::Run({RUVIMO_DUMP, file.string(), out.string(), "--as-stored"});
    if (r.dump.status == 0) {
        std::ifstream in(out, std::ios::binary);
        r.ours = e2e::ParsePpm({std::istreambuf_iterator<char>(in), {}});
    }
    r.reference = Reference(file, rgba);
    return r;
}

std::vector<Result> CompareAll(const std::vector<fs::path>& files, const fs::path& outDir) {
    std::vector<Result> results(files.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 8; ++w)
        workers.emplace_back([&, w] {
            const fs::path out = outDir / ("out" + std::to_string(w) + ".ppm");
            const fs::path rgba = outDir / ("ref" + std::to_string(w) + ".tif");
            for (std::size_t i = next++; i < files.size(); i = next++)
                results[i] = Compare(files[i], out, rgba);
        });
    for (std::thread& t : workers)
        t.join();
    return results;
}

e2e::Image UpsideDown(const e2e::Image& image) {
    e2e::Image turned = image;
    const auto width = static_cast<std::size_t>(image.width);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&image.pixels[static_cast<std::size_t>(y) * width], width,
                    &turned.pixels[static_cast<std::size_t>(image.height - 1 - y) * width]);
    return turned;
}

// The largest difference of one channel between the two, which are of one size.
int MostApart(const e2e::Image& a, const e2e::Image& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift : {0, 8, 16})
            most = std::max(most, std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xFF) -
                                           static_cast<int>((b.pixels[i] >> shift) & 0xFF)));
    return most;
}

void Check(const Result& r, const Expected& expected) {
    if (expected.outcome == Outcome::Refused) {
        EXPECT_EQ(r.dump.status, 1) << r.name;
        const std::string start =
            "ruvimo-dump: " + (kCorpus + "/tiff/" + r.name) + ": " + expected.reason;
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
        EXPECT_EQ(MostApart(r.ours, r.reference), 0) << r.name;
        return;
    case Outcome::Flipped:
        EXPECT_NE(MostApart(r.ours, r.reference), 0) << r.name << " is the reference's";
        EXPECT_EQ(MostApart(r.ours, UpsideDown(r.reference)), 0) << r.name;
        return;
    case Outcome::WithinOne:
        EXPECT_EQ(MostApart(r.ours, r.reference), 1) << r.name;
        return;
    case Outcome::Refused:
        return;
    }
}

TEST(TiffCorpus, EveryFileShowsTheReferencePixelsOrIsRefusedWithItsReason) {
    if (!fs::is_directory(kCorpus + "/tiff"))
        GTEST_SKIP() << "no picture corpus at " << kCorpus;
    std::vector<fs::path> files;
    for (const auto& item : fs::recursive_directory_iterator(kCorpus + "/tiff"))
        if (item.is_regular_file() && item.path().extension() != ".png" &&
            item.path().extension() != ".md")
            files.push_back(item.path());
    std::sort(files.begin(), files.end());
    const fs::path outDir = fs::temp_directory_path() / ("tiff-corpus-" + std::to_string(getpid()));
    fs::create_directories(outDir);
    const std::vector<Result> results = CompareAll(files, outDir);
    fs::remove_all(outDir);

    std::map<Outcome, int> counts;
    std::size_t listed = 0;
    for (const Result& r : results) {
        const auto found = kNotExact.find(r.name);
        listed += found != kNotExact.end();
        const Expected expected =
            found == kNotExact.end() ? Expected{Outcome::Exact, ""} : found->second;
        ++counts[expected.outcome];
        Check(r, expected);
    }
    EXPECT_EQ(listed, kNotExact.size()) << "a file listed above is missing from the corpus";
    EXPECT_GE(results.size(), 45u) << "the corpus's TIFF folder is incomplete";
    std::printf("TIFF corpus: %d exact, %d flipped by the reference's orientation, %d within 1 "
                "(alpha not multiplied in), %d refused\n",
                counts[Outcome::Exact], counts[Outcome::Flipped], counts[Outcome::WithinOne],
                counts[Outcome::Refused]);
}

} // namespace

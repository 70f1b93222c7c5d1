// Every HEIF, HEIC and AVIF file of the picture corpus through ruvimo-dump, against the
// reference decoder's pixels laid over the pane's grey as the reader lays them. The reference is
// heif-convert, the decoding library's own tool, for both folders: avifdec (libavif 0.11) does
// not turn or crop the picture by the file's irot, imir and clap when it writes a PNG, and
// converts YUV to RGB with other rounding, so it is the reference only for the files
// heif-convert gives no picture of. Each file's outcome is asserted: exact unless the table
// below says otherwise, and why.
#include "tests/e2e/child_process.h"
#include "tests/tools/corpus_dumps.h"
#include "tests/tools/corpus_pictures.h"
#include "tests/tools/corpus_tally.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using e2e::Image;

const std::string kCorpus = RUVIMO_CORPUS_DIR;

// heif-convert writes each top-level image of a file with several to a file of its own,
// numbered from 1 in the order heif-info lists them: the primary image's number, 0 if none.
int PrimaryNumber(const fs::path& file) {
    const e2e::RunResult info = e2e::Run({"heif-info", file.string()});
    std::istringstream lines(info.out);
    int number = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("image: ")) {
            ++number;
            if (line.ends_with(", primary"))
                return number;
        }
    return 0;
}

// The reference tool's PNG of the file, read back; no picture when it refuses the file.
Image Reference(bool avifdec, const fs::path& file, const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path png = dir / "reference.png";
    const e2e::RunResult made =
        avifdec ? e2e::Run({"avifdec", "-u", "nearest", file.string(), png.string()})
                : e2e::Run({"heif-convert", "--quiet", file.string(), png.string()});
    fs::path written = png;
    if (!avifdec && !fs::exists(png))
        written = dir / ("reference-" + std::to_string(PrimaryNumber(file)) + ".png");
    if (made.status != 0 || !fs::exists(written))
        return {};
    const e2e::RunResult pam = e2e::Run({"pngtopam", "-alphapam", written.string()});
    return pam.status == 0 ? corpus_pictures::ShownNetpbm(pam.out) : Image{};
}

enum class Outcome {
    Exact,       // the reference's pixels
    Within,      // every channel within `tolerance` of the reference's
    Refused,     // exit status 1, the reason on stderr
    NoReference, // a picture, where neither tool gives one
};

struct Expected {
    Outcome outcome = Outcome::Exact;
    int tolerance = 0;       // Within
    const char* reason = ""; // Refused
    bool avifdec = false;    // compared with avifdec's picture
};

const char* const kNoKind = "not a picture the program reads (its first bytes match no kind)";
const char* const kNoPrimary = "a HEIF file that cannot be read: Invalid input: Non-existing item "
                               "ID referenced: 'pitm' box references a non-existing image";
const char* const kNoMeta = "a HEIF file that cannot be read: Invalid input: No 'meta' box";

// clang-format off
const std::map<std::string, Expected> kNotExact = {
    // 10-bit samples: heif-convert writes them as 16-bit PNG samples of its own scaling, which
    // rounded to 8 bits lands within 1 of the reader's rounding of the 10-bit value.
    {"avif/av1-avif/Link-U/fox.profile1.10bpc.yuv444.avif", {Outcome::Within, 1}},
    {"avif/av1-avif/Link-U/fox.profile2.10bpc.yuv422.odd-width.odd-height.avif", {Outcome::Within, 1}},
    {"avif/libavif/clop_irot_imor.avif", {Outcome::Within, 1}},
    // heif-convert refuses the brands of image sequences and of this one ("unsupported
    // HEIF/AVIF file type"); avifdec's first frame, its chroma taken from the nearest sample
    // as the library takes it, its own YUV conversion a few levels off.
    {"avif/libavif/poc_b_506387278.avif", {Outcome::Exact, 0, "", true}},
    {"avif/pillow/star.avifs", {Outcome::Within, 5, "", true}},
    // A sequence with an audio track: heif-convert refuses its brand, avifdec its track of
    // size 0 x 0; the library shows the still image the file holds beside it, 150 x 150.
    {"avif/libavif/colors-animated-8bpc-audio.avif", {Outcome::NoReference}},
    // Three spatial layers, the file declaring the first (360 x 182): the library decodes them
    // all, a picture of 1436 x 730, which is refused rather than shown at another size.
    {"avif/av1-avif/Xiph/quebec_3layer_op2.avif",
     {Outcome::Refused, 0, "a HEIF picture that is not of the size its file declares"}},
    // A 'meta' box of size 0 (to the end of the file), which the library does not take.
    {"avif/libavif/draw_points_idat_metasize0.avif", {Outcome::Refused, 0, kNoMeta}},
    // The compact "mini" layout (brand mif3), newer than the library.
    {"avif/libheif/simple_osm_tile_meta.avif", {Outcome::Refused, 0, "not a HEIF file"}},
    {"heif/libheif/fuzzing/hevc32-mini.heif", {Outcome::Refused, 0, "not a HEIF file"}},
    // Uncompressed ('unci') and JPEG 2000 items, which the library does not know as images.
    {"heif/libheif/data/rgb_generic_compressed_zlib.heif", {Outcome::Refused, 0, kNoPrimary}},
    {"heif/libheif/data/uncompressed_comp_YUV_420.heif", {Outcome::Refused, 0, kNoPrimary}},
    {"heif/libheif/fuzzing/j2k-siz-segment-undersized.heic", {Outcome::Refused, 0, kNoPrimary}},
    // AVC, JPEG 2000 and VVC pictures: HEIF files by their brands, which this library does
    // not decode.
    {"heif/libheif/fuzzing/avc32.heif", {Outcome::Refused, 0, "not a HEIF file"}},
    {"heif/libheif/fuzzing/j2k32.heif", {Outcome::Refused, 0, "not a HEIF file"}},
    {"heif/libheif/fuzzing/vvc32.heif",
     {Outcome::Refused, 0,
      "a HEIF picture that cannot be decoded: Unsupported feature: Unsupported image type"}},
    // Fuzzed files whose brands the identification does not take for HEIF.
    {"heif/libheif/fuzzing/clusterfuzz-testcase-minimized-color-conversion-fuzzer-6275694804467712.heic", {Outcome::Refused, 0, kNoKind}},
    {"heif/libheif/fuzzing/clusterfuzz-testcase-minimized-file-fuzzer-5120279175102464.heic", {Outcome::Refused, 0, kNoKind}},
    {"heif/libheif/fuzzing/github_20.heic", {Outcome::Refused, 0, kNoKind}},
    {"heif/libheif/fuzzing/github_45.heic", {Outcome::Refused, 0, kNoKind}},
    // Malformed on purpose: boxes whose sizes run past their parents'.
    {"heif/metadata-extractor/IllegalArgumentException.HeifReader.processBoxes.heif",
     {Outcome::Refused, 0, kNoMeta}},
    {"heif/metadata-extractor/NegativeArraySizeException.ItemInfoBox.init.heif",
     {Outcome::Refused, 0, kNoMeta}},
};
// clang-format on

struct Result : corpus_dumps::Dumped {
    Image reference;
};

Result Compare(const fs::path& file, const fs::path& folder) {
    auto r = corpus_dumps::Dump<Result>(fs::relative(file, kCorpus).string(), file, folder);
    const auto found = kNotExact.find(r.name);
    const bool avifdec = found != kNotExact.end() && found->second.avifdec;
    r.reference = Reference(avifdec, file, folder / "reference");
    return r;
}

void Check(const Result& r, const Expected& expected) {
    if (expected.outcome == Outcome::Refused) {
        corpus_dumps::ExpectRefusal(r, expected.reason);
        return;
    }
    EXPECT_EQ(r.dump.status, 0) << r.name << ": " << r.dump.err;
    if (expected.outcome == Outcome::NoReference) {
        EXPECT_EQ(r.reference.width, 0) << r.name << ": a reference picture now";
        EXPECT_GT(r.ours.width, 0) << r.name;
        return;
    }
    EXPECT_GT(r.reference.width, 0) << r.name << ": no reference picture";
    if (r.ours.width != r.reference.width || r.ours.height != r.reference.height) {
        ADD_FAILURE() << r.name << ": " << r.ours.width << " x " << r.ours.height
                      << ", the reference " << r.reference.width << " x " << r.reference.height;
        return;
    }
    const int difference = corpus_pictures::LargestDifference(r.ours, r.reference);
    if (expected.outcome == Outcome::Exact)
        EXPECT_EQ(difference, 0) << r.name;
    else
        EXPECT_TRUE(difference > 0 && difference <= expected.tolerance)
            << r.name << ": largest difference " << difference;
}

std::vector<fs::path> CorpusFiles() {
    std::vector<fs::path> files;
    for (const char* folder : {"/heif", "/avif"})
        for (const fs::path& file : corpus_dumps::FilesUnder(
                 kCorpus + folder, [](const fs::path& file) { return file.extension() != ".png"; }))
            files.push_back(file);
    return files;
}

TEST(HeifCorpus, EveryFileShowsTheReferencePixelsOrIsRefusedWithItsReason) {
    if (!fs::is_directory(kCorpus + "/heif") || !fs::is_directory(kCorpus + "/avif"))
        GTEST_SKIP() << "no picture corpus at " << kCorpus;
    const std::vector<Result> results = corpus_dumps::CompareAll(CorpusFiles(), Compare);
    const auto counts = corpus_tally::CheckEach(results, kNotExact, Expected{}, Check);
    EXPECT_GE(results.size(), 60u) << "the corpus's HEIF and AVIF folders are incomplete";
    corpus_tally::Print("HEIF", counts,
                        {{Outcome::Exact, "exact"},
                         {Outcome::Within, "within a few levels"},
                         {Outcome::Refused, "refused"},
                         {Outcome::NoReference, "without a reference"}});
}

} // namespace

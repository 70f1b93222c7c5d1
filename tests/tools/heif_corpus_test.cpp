// Every HEIF, HEIC and AVIF file of the picture corpus through ruvimo-dump, against the
// reference decoder's pixels laid over the pane's grey as the reader lays them. The reference is
// heif-convert, the decoding library's own tool, for both folders: avifdec (libavif 0.11) does
// not turn or crop the picture by the file's irot, imir and clap when it writes a PNG, and
// converts YUV to RGB with other rounding, so it is the reference only for the files
// heif-convert gives no picture of. Each file's outcome is asserted: exact unless the table
// below says otherwise, and why.
#include "tests/e2e/child_process.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kCorpus = RUVIMO_CORPUS_DIR;

// Red, green, blue, 8 bits each, alpha already laid over grey 192.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<int> rgb;
};

int Over192(int value, int alpha) {
    return (value * alpha + 192 * (255 - alpha) + 127) / 255;
}

// A binary PNM or PAM picture (P5, P6, P7: grey, grey and alpha, colour, colour and alpha),
// its samples brought to 8 bits by rounding.
Picture ParseNetpbm(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string magic;
    in >> magic;
    int width = 0, height = 0, depth = 0, maxval = 0;
    if (magic == "P7") {
        for (std::string key; in >> key && key != "ENDHDR";) {
            std::string value;
            in >> value;
            if (key == "WIDTH")
                width = std::stoi(value);
            else if (key == "HEIGHT")
                height = std::stoi(value);
            else if (key == "DEPTH")
                depth = std::stoi(value);
            else if (key == "MAXVAL")
                maxval = std::stoi(value);
        }
    } else if (magic == "P5" || magic == "P6") {
        in >> width >> height >> maxval;
        depth = magic == "P5" ? 1 : 3;
    }
    in.get();
    if (width <= 0 || height <= 0 || depth < 1 || depth > 4 || maxval <= 0 || maxval > 65535)
        return {};
    const std::size_t sampleBytes = maxval > 255 ? 2 : 1;
    const std::size_t count = static_cast<std::size_t>(width) * height * depth;
    const std::size_t at = static_cast<std::size_t>(in.tellg());
    if (bytes.size() - at < count * sampleBytes)
        return {};
    auto sample = [&](std::size_t i) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at + i * sampleBytes;
        const int v = sampleBytes == 2 ? p[0] << 8 | p[1] : p[0];
        return (v * 255 + maxval / 2) / maxval;
    };
    Picture picture{width, height, {}};
    picture.rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    const bool alpha = depth == 2 || depth == 4;
    const int colours = alpha ? depth - 1 : depth;
    for (std::size_t p = 0; p < static_cast<std::size_t>(width) * height; ++p) {
        const int a = alpha ? sample(p * depth + colours) : 255;
        for (int c = 0; c < 3; ++c)
            picture.rgb.push_back(Over192(sample(p * depth + (colours == 1 ? 0 : c)), a));
    }
    return picture;
}

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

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
Picture Reference(bool avifdec, const fs::path& file, const fs::path& dir) {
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
    return pam.status == 0 ? ParseNetpbm(pam.out) : Picture{};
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

struct Result {
    std::string name;
    e2e::RunResult dump;
    Picture ours;
    Picture reference;
};

Result Compare(const std::string& name, const Expected& expected, const fs::path& dir) {
    Result r;
    r.name = name;
    const fs::path file = kCorpus + "/" + name;
    fs::create_directories(dir);
    r.dump = e2e::Run({RUVIMO_DUMP, file.string(), (dir / "ours.ppm").string(), "--as-stored"});
    if (r.dump.status == 0)
        r.ours = ParseNetpbm(Slurp(dir / "ours.ppm"));
    r.reference = Reference(expected.avifdec, file, dir / "reference");
    return r;
}

// The files compared four at a time, each worker in a folder of its own.
std::vector<Result> CompareAll(const std::vector<std::string>& names, const fs::path& outDir) {
    std::vector<Result> results(names.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&, w] {
            const fs::path dir = outDir / std::to_string(w);
            for (std::size_t i = next++; i < names.size(); i = next++) {
                const auto found = kNotExact.find(names[i]);
                results[i] =
                    Compare(names[i], found == kNotExact.end() ? Expected{} : found->second, dir);
            }
        });
    for (std::thread& t : workers)
        t.join();
    return results;
}

int LargestDifference(const Picture& a, const Picture& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.rgb.size() && i < b.rgb.size(); ++i)
        largest = std::max(largest, std::abs(a.rgb[i] - b.rgb[i]));
    return largest;
}

std::vector<std::string> CorpusFiles() {
    std::vector<std::string> names;
    for (const char* folder : {"heif", "avif"})
        for (const auto& item : fs::recursive_directory_iterator(kCorpus + "/" + folder))
            if (item.is_regular_file() && item.path().extension() != ".png")
                names.push_back(fs::relative(item.path(), kCorpus).string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(HeifCorpus, EveryFileShowsTheReferencePixelsOrIsRefusedWithItsReason) {
    if (!fs::is_directory(kCorpus + "/heif") || !fs::is_directory(kCorpus + "/avif"))
        GTEST_SKIP() << "no picture corpus at " << kCorpus;
    const std::vector<std::string> names = CorpusFiles();
    const fs::path outDir = fs::temp_directory_path() / ("heif-corpus-" + std::to_string(getpid()));
    const std::vector<Result> results = CompareAll(names, outDir);
    fs::remove_all(outDir);

    std::map<Outcome, int> counts;
    for (const Result& r : results) {
        const auto found = kNotExact.find(r.name);
        const Expected expected = found == kNotExact.end() ? Expected{} : found->second;
        ++counts[expected.outcome];
        if (expected.outcome == Outcome::Refused) {
            EXPECT_EQ(r.dump.status, 1) << r.name;
            EXPECT_EQ(r.dump.err,
                      "ruvimo-dump: " + (kCorpus + "/" + r.name) + ": " + expected.reason + "\n");
            continue;
        }
        EXPECT_EQ(r.dump.status, 0) << r.name << ": " << r.dump.err;
        if (expected.outcome == Outcome::NoReference) {
            EXPECT_EQ(r.reference.width, 0) << r.name << ": a reference picture now";
            EXPECT_GT(r.ours.width, 0) << r.name;
            continue;
        }
        EXPECT_GT(r.reference.width, 0) << r.name << ": no reference picture";
        if (r.ours.width != r.reference.width || r.ours.height != r.reference.height) {
            ADD_FAILURE() << r.name << ": " << r.ours.width << " x " << r.ours.height
                          << ", the reference " << r.reference.width << " x " << r.reference.height;
            continue;
        }
        const int difference = LargestDifference(r.ours, r.reference);
        if (expected.outcome == Outcome::Exact)
            EXPECT_EQ(difference, 0) << r.name;
        else
            EXPECT_TRUE(difference > 0 && difference <= expected.tolerance)
                << r.name << ": largest difference " << difference;
    }
    for (const auto& [name, expected] : kNotExact)
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name))
            << name << " is listed above but missing from the corpus";
    EXPECT_GE(results.size(), 60u) << "the corpus's HEIF and AVIF folders are incomplete";
    std::printf("HEIF corpus: %d exact, %d within a few levels, %d refused, %d without a "
                "reference\n",
                counts[Outcome::Exact], counts[Outcome::Within], counts[Outcome::Refused],
                counts[Outcome::NoReference]);
}

} // namespace

// Every WebP of the picture corpus through ruvimo-dump as stored (no orientation applied, no
// profile converted), against dwebp's RGBA reading of it composited over the pane's grey; an
// animation, which dwebp does not decode, against the corpus's rendering of its first frame. Each
// file's outcome is asserted: exact unless the table below says otherwise, with the reason.
#include "decode/library_rows.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/picture_files.h"
#include "tests/tools/corpus_dumps.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using e2e::Image;

const std::string kCorpus = RUVIMO_CORPUS_DIR;

// A PAM file with 8-bit samples (grey or colour, with or without alpha), composited over
// the grey as the program shows it; an empty image when it is not one.
Image CompositedPam(const std::string& pam) {
    std::istringstream header(pam);
    std::map<std::string, int> fields;
    std::string word;
    while (header >> word && word != "ENDHDR") {
        int value = 0;
        if (word != "P7" && word != "TUPLTYPE" && header >> value)
            fields[word] = value;
        else if (word == "TUPLTYPE")
            header >> word;
    }
    const int width = fields["WIDTH"], height = fields["HEIGHT"], depth = fields["DEPTH"];
    const auto start = static_cast<std::size_t>(header.tellg()) + 1;
    if (word != "ENDHDR" || fields["MAXVAL"] != 255 || depth < 1 || depth > 4 ||
        pam.size() < start + std::size_t(width) * height * depth)
        return {};
    Image image(width, height, 0);
    const bool colour = depth >= 3, alpha = depth % 2 == 0;
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(pam.data() + start + i * depth);
        const std::uint8_t a = alpha ? p[depth - 1] : 255;
        for (int c = 0; c < 3; ++c)
            image.pixels[i] = image.pixels[i] << 8 | OverBackground(p[colour ? c : 0], a);
    }
    return image;
}

Image Dwebp(const std::string& file) {
    const e2e::RunResult result = e2e::Run({"dwebp", "-quiet", "-pam", "-o", "-", file});
    return result.status == 0 ? CompositedPam(result.out) : Image{};
}

Image PngReference(const std::string& png) {
    const e2e::RunResult result = e2e::Run({"pngtopam", "-alphapam", png});
    return result.status == 0 ? CompositedPam(result.out) : Image{};
}

// The animations, which dwebp refuses, and the corpus's rendering of their first canvas.
const std::map<std::string, std::string> kFirstFrames = {
    {"image-rs/images/webp/extended_images/advertises_rgba_but_frames_are_rgb.webp",
     "image-rs/reference/webp/extended_images/advertises_rgba_but_frames_are_rgb.webp.png"},
    {"image-webp/images/animated/random_lossy.webp",
     "image-webp/reference/animated/random_lossy-1.png"},
};

enum class Outcome { Exact, TransparentIndex, Refused };

struct Expected {
    Outcome outcome;
    const char* reason; // of a refusal
};

// Files whose outcome is not the reference's exact pixels; every other file has them.
const std::map<std::string, Expected> kNotExact = {
    // A lossless picture that says it has no alpha, but whose colour index goes past its
    // palette: the library makes those pixels transparent black. The program takes the file
    // at its word and shows them black; the reference composites them, so shows the grey.
    {"libwebp-test-data/bad_palette_index.webp", {Outcome::TransparentIndex, ""}},
    // Fuzzed files, each far shorter than its RIFF header says: the library stops inside
    // their first chunks (a VP8X chunk cut off, unknown chunks, canvases of millions of
    // pixels a side with nothing after them).
    {"metadata-extractor/fuzzing/crash-1c881e4b93d62a1bd98138a5be0c45d134e24812.webp",
     {Outcome::Refused, "a WebP file whose header is damaged"}},
    {"metadata-extractor/fuzzing/crash-5694c3cf175f7c173948ca158a9dafa96c07b621.webp",
     {Outcome::Refused, "a WebP file that ends inside its header"}},
    {"metadata-extractor/fuzzing/crash-be8afd4d4261d77f4d1ee4188aa7cd09722d1168.webp",
     {Outcome::Refused, "a WebP file that ends inside its header"}},
    {"metadata-extractor/fuzzing/crash-e0ccbf0ef4ce1d0fab652f684cc96d1e0fb62e63.webp",
     {Outcome::Refused, "a WebP file whose header is damaged"}},
};

struct Result {
    std::string name;
    e2e::RunResult dump;
    Image ours;
    Image reference;
};

Result Compare(const fs::path& webp, const fs::path& out) {
    Result r;
    r.name = fs::relative(webp, kCorpus + "/webp").string();
    r.dump = e2e::Run({RUVIMO_DUMP, webp.string(), out.string(), "--as-stored"});
    if (r.dump.status == 0) {
        std::ifstream in(out, std::ios::binary);
        r.ours = e2e::ParsePpm({std::istreambuf_iterator<char>(in), {}});
    }
    const auto frame = kFirstFrames.find(r.name);
    r.reference = frame == kFirstFrames.end() ? Dwebp(webp.string())
                                              : PngReference(kCorpus + "/webp/" + frame->second);
    return r;
}

bool Same(const Image& a, const Image& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// Where the two differ, ours is black and the reference the grey; and they differ somewhere.
void ExpectOnlyTheTransparentIndexDiffers(const Result& r) {
    ASSERT_EQ(r.ours.width, r.reference.width) << r.name;
    ASSERT_EQ(r.ours.height, r.reference.height) << r.name;
    int differing = 0;
    for (std::size_t i = 0; i < r.ours.pixels.size(); ++i)
        if (r.ours.pixels[i] != r.reference.pixels[i]) {
            ++differing;
            ASSERT_EQ(r.ours.pixels[i], e2e::kBlack) << r.name << " pixel " << i;
            ASSERT_EQ(r.reference.pixels[i], e2e::kLightGrey) << r.name << " pixel " << i;
        }
    EXPECT_GT(differing, 0) << r.name << ": the reference no longer shows them transparent";
}

// The file's outcome against what the tables expect of it.
void Check(const Result& r, const Expected& expected) {
    if (expected.outcome == Outcome::Refused) {
        EXPECT_EQ(r.dump.status, 1) << r.name;
        EXPECT_EQ(r.dump.err,
                  "ruvimo-dump: " + (kCorpus + "/webp/" + r.name) + ": " + expected.reason + "\n");
        return;
    }
    ASSERT_EQ(r.dump.status, 0) << r.name << ": " << r.dump.err;
    ASSERT_GT(r.reference.width, 0) << r.name << ": no reference picture";
    if (expected.outcome == Outcome::Exact)
        EXPECT_TRUE(Same(r.ours, r.reference)) << r.name;
    else
        ExpectOnlyTheTransparentIndexDiffers(r);
}

TEST(WebpCorpus, EveryFileShowsTheReferencePixelsOrIsRefusedWithItsReason) {
    if (!fs::is_directory(kCorpus + "/webp"))
        GTEST_SKIP() << "no picture corpus at " << kCorpus;
    const std::vector<Result> results =
        corpus_dumps::CompareAll(corpus_dumps::FilesUnder(kCorpus + "/webp", ".webp"), Compare);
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
    EXPECT_GE(results.size(), 35u) << "the corpus's WebP folder is incomplete";
    std::printf("WebP corpus: %d exact, %d differ (a transparent index in a picture without "
                "alpha), %d refused\n",
                counts[Outcome::Exact], counts[Outcome::TransparentIndex],
                counts[Outcome::Refused]);
}

} // namespace

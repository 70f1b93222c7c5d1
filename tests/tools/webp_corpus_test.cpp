// Every WebP of the picture corpus through ruvimo-dump as stored, against dwebp's RGBA reading of
// it composited over the pane's grey; an animation, which dwebp does not decode, against the
// corpus's rendering of its first frame. Each file's outcome is asserted: exact unless the
// table below says otherwise, with the reason.
#include "tests/e2e/child_process.h"
#include "tests/tools/corpus_dumps.h"
#include "tests/tools/corpus_pictures.h"
#include "tests/tools/corpus_tally.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using corpus_pictures::ShownNetpbm;
using e2e::Image;

const std::string kCorpus = RUVIMO_CORPUS_DIR;

Image Dwebp(const std::string& file) {
    const e2e::RunResult result = e2e::Run({"dwebp", "-quiet", "-pam", "-o", "-", file});
    return result.status == 0 ? ShownNetpbm(result.out) : Image{};
}

Image PngReference(const std::string& png) {
    const e2e::RunResult result = e2e::Run({"pngtopam", "-alphapam", png});
    return result.status == 0 ? ShownNetpbm(result.out) : Image{};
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

struct Result : corpus_dumps::Dumped {
    Image reference;
};

Result Compare(const fs::path& webp, const fs::path& folder) {
    auto r =
        corpus_dumps::Dump<Result>(fs::relative(webp, kCorpus + "/webp").string(), webp, folder);
    const auto frame = kFirstFrames.find(r.name);
    r.reference = frame == kFirstFrames.end() ? Dwebp(webp.string())
                                              : PngReference(kCorpus + "/webp/" + frame->second);
    return r;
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
        corpus_dumps::ExpectRefusal(r, expected.reason);
        return;
    }
    ASSERT_EQ(r.dump.status, 0) << r.name << ": " << r.dump.err;
    ASSERT_GT(r.reference.width, 0) << r.name << ": no reference picture";
    if (expected.outcome == Outcome::Exact)
        EXPECT_TRUE(r.ours == r.reference) << r.name;
    else
        ExpectOnlyTheTransparentIndexDiffers(r);
}

TEST(WebpCorpus, EveryFileShowsTheReferencePixelsOrIsRefusedWithItsReason) {
    if (!fs::is_directory(kCorpus + "/webp"))
        GTEST_SKIP() << "no picture corpus at " << kCorpus;
    const std::vector<Result> results =
        corpus_dumps::CompareAll(corpus_dumps::FilesUnder(kCorpus + "/webp", ".webp"), Compare);
    const auto counts =
        corpus_tally::CheckEach(results, kNotExact, Expected{Outcome::Exact, ""}, Check);
    EXPECT_GE(results.size(), 35u) << "the corpus's WebP folder is incomplete";
    corpus_tally::Print(
        "WebP", counts,
        {{Outcome::Exact, "exact"},
         {Outcome::TransparentIndex, "differ (a transparent index in a picture without alpha)"},
         {Outcome::Refused, "refused"}});
}

} // namespace

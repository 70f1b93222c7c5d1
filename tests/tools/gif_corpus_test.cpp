// Every GIF of the picture corpus through ruvimo-dump, against the corpus's reference
// rendering where it has one and ImageMagick 6's first frame otherwise: the same pixels, or a
// refusal with its reason, or a difference explained below.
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
using e2e::Image;

const std::string kCorpus = RUVIMO_CORPUS_DIR;

Image ImageMagick(const std::string& file) {
    const e2e::RunResult result = e2e::Run({"convert-im6.q16", file, "ppm:-"});
    return result.status == 0 ? corpus_pictures::ShownNetpbm(result.out) : Image{};
}

// The corpus's own reference rendering of a file, where it has one.
std::string ReferenceOf(const fs::path& gif) {
    std::string path = gif.string();
    const std::size_t images = path.find("/images/");
    if (images == std::string::npos)
        return {};
    path.replace(images, 8, "/reference/");
    return fs::exists(path + ".png") ? path + ".png" : "";
}

enum class Outcome { Exact, ScreenReference, Refused };

struct Expected {
    Outcome outcome;
    const char* reason; // of a refusal
};

const char* const kBadCodeSize = "The GIF picture's code size 143 is not one of 2 to 11";

// Files whose outcome is not the reference's exact pixels; every other file has them.
const std::map<std::string, Expected> kNotExact = {
    // The reference renders the logical screen, with the first frame composited at its
    // offset and the rest transparent; the program shows the first image at its own size (a
    // frame smaller than the screen, or larger: issue_1455_oversized). ImageMagick's first
    // frame, at the image's own size, is matched exactly instead.
    {"image-rs/images/gif/anim/any-disposal.gif", {Outcome::ScreenReference, ""}},
    {"image-rs/images/gif/anim/border_touching_layers.gif", {Outcome::ScreenReference, ""}},
    {"image-rs/images/gif/anim/issue_1455_undersized.gif", {Outcome::ScreenReference, ""}},
    {"image-rs/images/gif/anim/mixed-disposal.gif", {Outcome::ScreenReference, ""}},
    {"image-rs/images/gif/anim/oob.gif", {Outcome::ScreenReference, ""}},
    {"image-rs/images/gif/simple/issue_1455_oversized.gif", {Outcome::ScreenReference, ""}},
    // Cut off inside the screen descriptor (15 bytes); ImageMagick refuses it too.
    {"image-rs/regression/gif/zero-loop-count.gif",
     {Outcome::Refused, "Premature end of input file"}},
    // Image descriptors of 65535 x 1321 and 0 x 1321 followed by the byte 0x8F where the
    // code size belongs, and no data; ImageMagick refuses both. A picture of no pixels is told
    // as such before its code size.
    {"pillow/decompression_bomb.gif", {Outcome::Refused, kBadCodeSize}},
    {"pillow/zero_width.gif", {Outcome::Refused, "a GIF picture of width 0"}},
};

struct Result : corpus_dumps::Dumped {
    Image reference;   // the corpus's, or ImageMagick's
    Image imageMagick; // for a file whose reference is its screen
};

Result Compare(const fs::path& gif, const fs::path& folder) {
    auto r = corpus_dumps::Dump<Result>(fs::relative(gif, kCorpus + "/gif").string(), gif, folder);
    const std::string reference = ReferenceOf(gif);
    const std::string first = gif.string() + "[0]";
    r.reference = ImageMagick(reference.empty() ? first : reference);
    if (!reference.empty())
        r.imageMagick = ImageMagick(first);
    return r;
}

void Check(const Result& r, const Expected& expected) {
    if (expected.outcome == Outcome::Refused) {
        corpus_dumps::ExpectRefusal(r, expected.reason);
        return;
    }
    ASSERT_EQ(r.dump.status, 0) << r.name << ": " << r.dump.err;
    ASSERT_GT(r.reference.width, 0) << r.name << ": no reference picture";
    if (expected.outcome == Outcome::Exact) {
        EXPECT_TRUE(r.ours == r.reference) << r.name;
    } else {
        EXPECT_NE(r.ours.width * 10000 + r.ours.height,
                  r.reference.width * 10000 + r.reference.height)
            << r.name << ": the reference is no longer its screen";
        EXPECT_TRUE(r.ours == r.imageMagick) << r.name;
    }
}

TEST(GifCorpus, EveryFileShowsTheReferencePixelsOrIsRefusedWithItsReason) {
    if (!fs::is_directory(kCorpus + "/gif"))
        GTEST_SKIP() << "no picture corpus at " << kCorpus;
    const std::vector<Result> results =
        corpus_dumps::CompareAll(corpus_dumps::FilesUnder(kCorpus + "/gif", ".gif"), Compare);
    const auto counts =
        corpus_tally::CheckEach(results, kNotExact, Expected{Outcome::Exact, ""}, Check);
    EXPECT_GE(results.size(), 50u) << "the corpus's GIF folder is incomplete";
    corpus_tally::Print("GIF", counts,
                        {{Outcome::Exact, "exact"},
                         {Outcome::ScreenReference, "differ (the reference is the logical screen)"},
                         {Outcome::Refused, "refused"}});
}

} // namespace

// Every file of the corpus's PCX folder through ruvimo-dump, against ImageMagick 6's reading
// of the same file (8 bits a sample, so that its 1- and 4-bit pictures keep their colours).
// Each file's outcome is listed, and each difference and refusal says why.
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

const fs::path kFolder = fs::path(RUVIMO_CORPUS_DIR) / "pcx";

enum class Outcome {
    Exact,
    Inverted, // every sample is 255 minus the reference's
    Refused,
};

struct Expectation {
    Outcome outcome;
    const char* reason; // the dump's reason for a refusal
};

// By path under the folder.
const std::map<std::string, Expectation> kExpected = {
    {"generated-im/im_granite_grey8.pcx", {Outcome::Exact, ""}},
    {"generated-im/im_netscape_pal8.pcx", {Outcome::Exact, ""}},
    {"generated-im/im_rose_24bit.pcx", {Outcome::Exact, ""}},
    {"generated-im/im_rose_odd_pal8.pcx", {Outcome::Exact, ""}},
    {"generated-im/im_rose_pal8.pcx", {Outcome::Exact, ""}},
    {"generated-im/im_wizard_pal8.pcx", {Outcome::Exact, ""}},
    // One bit in one plane: 0 is black and 1 white, as the file's own two header colours
    // (black, white) say; the reference turns every pixel the other way round. The picture
    // shows the rose's pale flower light, as in its source.
    {"generated-netpbm/netpbm_rose_1bit.pcx", {Outcome::Inverted, ""}},
    {"generated-netpbm/netpbm_rose_24bit.pcx", {Outcome::Exact, ""}},
    {"generated-netpbm/netpbm_rose_4bit_packed.pcx", {Outcome::Exact, ""}},
    {"generated-netpbm/netpbm_rose_4planes.pcx", {Outcome::Exact, ""}},
    {"generated-netpbm/netpbm_rose_odd_8bit.pcx", {Outcome::Exact, ""}},
    // A header and no pixel data: the reference refuses it too.
    {"generated-netpbm/netpbm_rose_stdpalette.pcx",
     {Outcome::Refused, "the file ends inside its PCX pixel data"}},
    {"generated-netpbm/netpbm_wizard_8bit.pcx", {Outcome::Exact, ""}},
    // Its header says lines of 12 bytes for an 88-pixel-wide 8-bit picture; the reference
    // reads past them into a sheared picture and ends with "unexpected end-of-file".
    {"pillow/01r_00.pcx",
     {Outcome::Refused, "the PCX picture's lines of 12 bytes cannot hold its 88 pixels"}},
    // A multi-page container, not a PCX file: its first bytes match no kind.
    {"pillow/hopper.dcx",
     {Outcome::Refused, "not a picture the program reads (its first bytes match no kind)"}},
    // Version 0 with encoding 32: not identified as PCX (the reference refuses it as well).
    {"pillow/ossfuzz-4836216264589312.pcx",
     {Outcome::Refused, "not a picture the program reads (its first bytes match no kind)"}},
    {"pillow/odd_stride.pcx", {Outcome::Exact, ""}},
    {"pillow/p_4_planes.pcx", {Outcome::Exact, ""}},
    // One bit in one plane, a signature: black on white here, white on black in the
    // reference (see netpbm_rose_1bit.pcx).
    {"pillow/pil184.pcx", {Outcome::Inverted, ""}},
    // One bit in one plane (see netpbm_rose_1bit.pcx).
    {"zigimg/test-bpp1.pcx", {Outcome::Inverted, ""}},
    {"zigimg/test-bpp24.pcx", {Outcome::Exact, ""}},
    {"zigimg/test-bpp4.pcx", {Outcome::Exact, ""}},
    {"zigimg/test-bpp8.pcx", {Outcome::Exact, ""}},
};

Image Reference(const std::string& file) {
    const e2e::RunResult im = e2e::Run({"convert-im6.q16", file + "[0]", "-depth", "8", "ppm:-"});
    EXPECT_EQ(im.status, 0) << "convert-im6.q16 on " << file << ": " << im.err;
    return corpus_pictures::ShownNetpbm(im.out);
}

Image Inverted(Image image) {
    for (std::uint32_t& pixel : image.pixels)
        pixel ^= 0xFFFFFF;
    return image;
}

struct Result : corpus_dumps::Dumped {
    Image reference;
};

Result Compare(const fs::path& file, const fs::path& folder) {
    auto r = corpus_dumps::Dump<Result>(fs::relative(file, kFolder).string(), file, folder);
    const auto expected = kExpected.find(r.name);
    if (expected == kExpected.end() || expected->second.outcome != Outcome::Refused)
        r.reference = Reference(file.string());
    return r;
}

void Check(const Result& r, const Expectation& e) {
    if (e.outcome == Outcome::Refused) {
        corpus_dumps::ExpectRefusal(r, e.reason);
        return;
    }
    ASSERT_EQ(r.dump.status, 0) << r.name << ": " << r.dump.err;
    ASSERT_GT(r.reference.width, 0) << r.name;
    if (e.outcome == Outcome::Exact)
        EXPECT_TRUE(r.ours == r.reference) << r.name << " differs from the reference";
    else
        EXPECT_TRUE(r.ours == Inverted(r.reference)) << r.name << " is not the reference inverted";
}

TEST(PcxCorpus, EveryFileIsShownAsTheReferenceShowsItOrRefusedForItsReason) {
    if (!fs::is_directory(kFolder))
        GTEST_SKIP() << "no picture corpus at " << kFolder;
    const std::vector<Result> results = corpus_dumps::CompareAll(
        corpus_dumps::FilesUnder(kFolder, [](const fs::path&) { return true; }), Compare);
    corpus_tally::CheckEach(results, kExpected, Expectation{Outcome::Exact, ""}, Check);
    EXPECT_EQ(results.size(), kExpected.size()) << "a file of the folder has no expected outcome";
}

} // namespace

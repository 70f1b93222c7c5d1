// Every PNG of the picture corpus (its png and png-ref folders, and the PNG file named .pbm)
// through ruvimo-dump as stored (no orientation applied, no profile converted), against Netpbm's
// pngtopam: its samples at 8 bits, rounded, over the pane's grey by their alpha, as the program
// shows them. The same pixels, or a refusal with its reason that pngtopam refuses too, or a
// difference explained below. Neither applies gamma, sRGB or chromaticity chunks: the samples are
// shown as stored.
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

Image Reference(const std::vector<std::string>& command) {
    const e2e::RunResult result = e2e::Run(command);
    return result.status == 0 ? corpus_pictures::ShownNetpbm(result.out) : Image{};
}

enum class Outcome { Exact, ImageMagick, Refused };

struct Expected {
    Outcome outcome;
    const char* reason; // of a refusal
};

constexpr const char* kEndsEarly = "a PNG file whose data ends early";
constexpr const char* kNoKind = "not a picture the program reads (its first bytes match no kind)";
constexpr Expected Damaged(const char* reason) {
    return {Outcome::Refused, reason};
}

// Files whose outcome is not pngtopam's exact pixels; every other file has them.
const std::map<std::string, Expected> kNotExact = {
    // A truecolour file with a suggested palette and a transparent colour: pngtopam takes the
    // tRNS chunk for the palette's and leaves the colour opaque; ImageMagick shows it
    // transparent, as the program does, and its pixels are matched exactly instead.
    {"png/libavif/circle-trns-after-plte.png", {Outcome::ImageMagick, ""}},
    // The signature spoilt (a carriage return added, a first byte changed): not PNG files.
    {"png/pngsuite/xcrn0g04.png", {Outcome::Refused, kNoKind}},
    {"png/pngsuite/xs1n0g01.png", {Outcome::Refused, kNoKind}},
    // A header declaring 935820 x 854554 pixels.
    {"png/gdk-pixbuf/fail/bug793470-crasher.png",
     {Outcome::Refused, "the picture's 935820 x 854554 pixels are more than the display "
                        "surface holds"}},
    // Ending inside a chunk whose length lies, or inside the last data chunk: the last one
    // holds every row, which the pane shows, and the load notes why the file is not whole.
    {"png/libpng/testpngs/crashers/huge_IDAT.png", {Outcome::Refused, kEndsEarly}},
    {"png/libpng/testpngs/crashers/huge_iCCP_chunk.png", {Outcome::Refused, kEndsEarly}},
    {"png/libpng/testpngs/crashers/huge_juNK_unsafe_to_copy.png", {Outcome::Refused, kEndsEarly}},
    {"png/pillow/truncated_end_chunk.png", {Outcome::Refused, kEndsEarly}},
    // Bad checksums, headers, chunk orders and compressed data.
    {"png/gdk-pixbuf/fail/invalid.2.png", Damaged("a damaged PNG file: invalid scanline filter")},
    {"png/image-png/bugfixes/x_ihdr_missing.png",
     Damaged("a damaged PNG file: missing IHDR chunk")},
    {"png/image-png/bugfixes/x_image-issue#1075.png",
     Damaged("a damaged PNG file: IDAT stream too short")},
    {"png/image-png/bugfixes/x_unexpected_eof.png",
     Damaged("a damaged PNG file: invalid IHDR chunk size")},
    {"png/image-png/fuzz/clusterfuzz-testcase-minimized-buf_independent-6611224761008128.png",
     Damaged("a damaged PNG file: unknown critical chunk")},
    {"png/imagetestsuite/4aae896ba900c48c63cffc0cc9f8c4dc.png",
     Damaged("a damaged PNG file: invalid image width")},
    {"png/imagetestsuite/c-71dd006377602359ebd2cbe7b9eaab09.png",
     Damaged("a damaged PNG file: invalid bit depth")},
    {"png/imagetestsuite/f23a99688fa66359f6186678e6b2f14a.png",
     Damaged("a damaged PNG file: invalid bit depth")},
    {"png/imagetestsuite/m1-1f97f040d0b6b26faeb0a1a7f1499590.png",
     Damaged("a damaged PNG file: invalid chunk checksum")},
    {"png/imagetestsuite/m6-1f97f040d0b6b26faeb0a1a7f1499590.png",
     Damaged("a damaged PNG file: unknown critical chunk")},
    {"png/libpng/testpngs/crashers/badadler.png", Damaged("a damaged PNG file: IDAT stream error")},
    {"png/libpng/testpngs/crashers/badcrc.png",
     Damaged("a damaged PNG file: invalid chunk checksum")},
    {"png/pillow/broken.png", Damaged("a damaged PNG file: invalid IHDR chunk size")},
    {"png/pillow/broken_data_stream.png", Damaged("a damaged PNG file: invalid scanline filter")},
    {"png/pngsuite/xc1n0g08.png", Damaged("a damaged PNG file: invalid color type")},
    {"png/pngsuite/xcsn0g01.png", Damaged("a damaged PNG file: invalid chunk checksum")},
    {"png/pngsuite/xd3n2c08.png", Damaged("a damaged PNG file: invalid bit depth")},
    {"png/pngsuite/xdtn0g01.png", Damaged("a damaged PNG file: invalid chunk position")},
    {"png/pngsuite/xhdn0g08.png", Damaged("a damaged PNG file: invalid chunk checksum")},
};

struct Result : corpus_dumps::Dumped {
    Image pngtopam;
    Image imageMagick;
};

Result Compare(const fs::path& file, const fs::path& folder) {
    auto r = corpus_dumps::Dump<Result>(fs::relative(file, kCorpus).string(), file, folder);
    r.pngtopam = Reference({"pngtopam", "-alphapam", file.string()});
    r.imageMagick = Reference({"convert-im6.q16", file.string() + "[0]", "pam:-"});
    return r;
}

std::vector<fs::path> CorpusFiles() {
    std::vector<fs::path> files = {kCorpus + "/pnm/pillow/courB08.pbm"};
    for (const char* folder : {"/png", "/png-ref"})
        for (const fs::path& file : corpus_dumps::FilesUnder(kCorpus + folder, ".png"))
            files.push_back(file);
    return files;
}

void Check(const Result& r, const Expected& expected) {
    switch (expected.outcome) {
    case Outcome::Refused:
        corpus_dumps::ExpectRefusal(r, expected.reason);
        EXPECT_EQ(r.pngtopam.width, 0) << r.name << ": pngtopam no longer refuses it";
        return;
    case Outcome::ImageMagick:
        ASSERT_EQ(r.dump.status, 0) << r.name << ": " << r.dump.err;
        EXPECT_FALSE(r.ours == r.pngtopam) << r.name << ": pngtopam now shows it the same";
        EXPECT_TRUE(r.ours == r.imageMagick) << r.name;
        return;
    case Outcome::Exact:
        ASSERT_EQ(r.dump.status, 0) << r.name << ": " << r.dump.err;
        ASSERT_GT(r.pngtopam.width, 0) << r.name << ": pngtopam shows no picture";
        EXPECT_TRUE(r.ours == r.pngtopam) << r.name;
        return;
    }
}

TEST(PngCorpus, EveryFileShowsPngtopamsPixelsOrIsRefusedWithItsReason) {
    if (!fs::is_directory(kCorpus + "/png"))
        GTEST_SKIP() << "no picture corpus at " << kCorpus;
    const std::vector<Result> results = corpus_dumps::CompareAll(CorpusFiles(), Compare);
    const auto counts =
        corpus_tally::CheckEach(results, kNotExact, Expected{Outcome::Exact, ""}, Check);
    EXPECT_GE(results.size(), 80u) << "the corpus's PNG folders are incomplete";
    corpus_tally::Print("PNG", counts,
                        {{Outcome::Exact, "exact"},
                         {Outcome::ImageMagick, "differ (pngtopam's tRNS)"},
                         {Outcome::Refused, "refused"}});
}

} // namespace

// Every file of the corpus's PCX folder through ruvimo-dump, against ImageMagick 6's reading
// of the same file (8 bits a sample, so that its 1- and 4-bit pictures keep their colours).
// Each file's outcome is listed, and each difference and refusal says why.
#include "tests/driver/sandbox.h"
#include "tests/e2e/child_process.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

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

std::string Reference(const std::string& file) {
    const e2e::RunResult im = e2e::Run({"convert-im6.q16", file + "[0]", "-depth", "8", "ppm:-"});
    EXPECT_EQ(im.status, 0) << "convert-im6.q16 on " << file << ": " << im.err;
    return im.out;
}

// The samples after a binary PPM's header of four fields.
std::string Samples(const std::string& ppm) {
    std::size_t at = 0;
    for (int field = 0; field < 4 && at != std::string::npos; ++field) {
        at = ppm.find_first_not_of(" \n", at);
        at = ppm.find_first_of(" \n", at);
    }
    return at == std::string::npos ? "" : ppm.substr(at + 1);
}

std::string Inverted(const std::string& ppm) {
    std::string inverted = ppm;
    const std::size_t start = ppm.size() - Samples(ppm).size();
    for (std::size_t i = start; i < inverted.size(); ++i)
        inverted[i] = static_cast<char>(255 - static_cast<unsigned char>(inverted[i]));
    return inverted;
}

TEST(PcxCorpus, EveryFileIsShownAsTheReferenceShowsItOrRefusedForItsReason) {
    const std::filesystem::path folder = std::filesystem::path(RUVIMO_CORPUS_DIR) / "pcx";
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "no picture corpus at " << folder;
    testdrv::Sandbox sandbox;
    const std::string out = sandbox.Root() + "/out.ppm";
    std::map<Outcome, int> counts;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file())
            continue;
        const std::string name = std::filesystem::relative(item.path(), folder).string();
        const auto expected = kExpected.find(name);
        ASSERT_NE(expected, kExpected.end()) << name << " has no expected outcome";
        const Expectation& e = expected->second;
        ++counts[e.outcome];
        std::filesystem::remove(out);
        const std::string file = item.path().string();
        const e2e::RunResult dump = e2e::Run({RUVIMO_DUMP, file, out});
        if (e.outcome == Outcome::Refused) {
            EXPECT_EQ(dump.status, 1) << name;
            EXPECT_EQ(dump.err, "ruvimo-dump: " + file + ": " + e.reason + "\n");
            continue;
        }
        ASSERT_EQ(dump.status, 0) << name << ": " << dump.err;
        const std::string ours = testdrv::Sandbox::ReadFile(out);
        const std::string reference = Reference(file);
        ASSERT_FALSE(Samples(reference).empty()) << name;
        if (e.outcome == Outcome::Exact)
            EXPECT_TRUE(ours == reference) << name << " differs from the reference";
        else
            EXPECT_TRUE(ours == Inverted(reference)) << name << " is not the reference inverted";
    }
    EXPECT_EQ(counts[Outcome::Exact] + counts[Outcome::Inverted] + counts[Outcome::Refused],
              static_cast<int>(kExpected.size()))
        << "every listed file is in the folder";
}

} // namespace

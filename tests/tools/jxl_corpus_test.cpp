// Every JPEG XL file of the picture corpus through ruvimo-dump as stored (no orientation applied,
// no profile converted), composited over the pane's grey as the reader composites, against a
// reference composited the same way: a conformance picture's own reference rendering (ref.png),
// within the tolerance its manifest note gives, and every other file's decode by djxl, exactly.
// djxl is not asked about the conformance pictures: this version writes their 9- and 12-bit samples
// to PNG unscaled, will not write them at 8 bits beside 12-bit alpha, and gives lossy grey linear
// instead of in sRGB. Exact unless the table below says otherwise.
#include "tests/e2e/child_process.h"
#include "tests/tools/corpus_dumps.h"
#include "tests/tools/corpus_pictures.h"
#include "tests/tools/corpus_tally.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using e2e::Image;

const std::string kCorpus = RUVIMO_CORPUS_DIR;

// The largest and the root mean square differences of two pictures of one size.
struct Difference {
    double peak = 1;
    double rms = 1;
};

Difference Compare(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.empty())
        return {};
    Difference d{0, 0};
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift : {16, 8, 0}) {
            const int channels[] = {static_cast<int>((a.pixels[i] >> shift) & 0xFF),
                                    static_cast<int>((b.pixels[i] >> shift) & 0xFF)};
            const double e = std::abs(channels[0] - channels[1]) / 255.0;
            d.peak = std::max(d.peak, e);
            d.rms += e * e;
        }
    d.rms = std::sqrt(d.rms / static_cast<double>(3 * a.pixels.size()));
    return d;
}

// The picture turned as Exif orientation 5 (transposed) turns it.
Image Transposed(const Image& s) {
    Image t(s.height, s.width, 0);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            t.pixels[static_cast<std::size_t>(x) * t.width + y] =
                s.pixels[static_cast<std::size_t>(y) * s.width + x];
    return t;
}

Image PngPicture(const std::string& png) {
    const e2e::RunResult pam = e2e::Run({"pngtopam", "-alphapam", png});
    return pam.status == 0 ? corpus_pictures::ShownNetpbm(pam.out) : Image{};
}

// The conformance notes' tolerances, keyed by the file's path under jxl/.
struct Tolerance {
    double rms;
    double peak;
};

std::map<std::string, Tolerance> ManifestTolerances() {
    std::map<std::string, Tolerance> tolerances;
    std::ifstream manifest(kCorpus + "/MANIFEST.tsv");
    const std::regex note("reference tolerance rms<=([0-9.e-]+) peak<=([0-9.e-]+)");
    std::smatch m;
    for (std::string line; std::getline(manifest, line);)
        if (line.starts_with("jxl/") && std::regex_search(line, m, note))
            tolerances[line.substr(4, line.find('\t') - 4)] = {std::stod(m[1]), std::stod(m[2])};
    return tolerances;
}

// Both the reader's pixels and the reference's (rounded to 8 bits here) lie within half a step
// of 8 bits from the true value, so the tolerance widens by one step.
constexpr double kRounding = 1.0 / 255;

enum class Outcome {
    Exact,      // the reference's pixels, within the tolerance of a conformance reference
    Transposed, // the same once turned by the orientation 5 the file records
    Refused,    // exit status 1 with the reason, and djxl refuses it too
};

struct Expected {
    Outcome outcome;
    const char* reason = ""; // of a refusal
};

const char* const kCorrupt = "a JPEG XL file whose data is corrupt";

// Files whose outcome is not the reference's pixels; every other file has them.
const std::map<std::string, Expected> kNotExact = {
    // The picture as stored, 500 x 606; the reference is upright, 606 x 500. The orientation is
    // handed on for the program to apply.
    {"conformance/bench_oriented_brg/input.jxl", {Outcome::Transposed}},
    // Fuzzed codestreams the library finds corrupt in their first frame (an entropy code's
    // final state, a context map) or cut off inside it.
    {"libjxl-testdata/oss-fuzz/clusterfuzz-testcase-minimized-djxl_fuzzer-4887504894951424.jxl",
     {Outcome::Refused, kCorrupt}},
    {"libjxl-testdata/oss-fuzz/clusterfuzz-testcase-minimized-djxl_fuzzer-5189497920290816.jxl",
     {Outcome::Refused, kCorrupt}},
    {"libjxl-testdata/oss-fuzz/clusterfuzz-testcase-minimized-djxl_fuzzer-6375307931680768.jxl",
     {Outcome::Refused, "a JPEG XL file whose data ends early"}},
    {"libjxl-testdata/oss-fuzz/clusterfuzz-testcase-minimized-djxl_fuzzer-6515680276512768.jxl",
     {Outcome::Refused, kCorrupt}},
};

struct Result : corpus_dumps::Dumped {
    e2e::RunResult djxl;
    bool conformance = false; // the reference is the conformance rendering beside the file
    Image reference;          // that, or djxl's
};

// The conformance reference where there is one, else djxl's decode.
Result Decode(const fs::path& jxl, const fs::path& folder) {
    auto r = corpus_dumps::Dump<Result>(fs::relative(jxl, kCorpus + "/jxl").string(), jxl, folder);
    const fs::path ref = jxl.parent_path() / "ref.png";
    if (fs::exists(ref)) {
        r.conformance = true;
        r.reference = PngPicture(ref.string());
        return r;
    }
    const std::string png = (folder / "djxl.png").string();
    r.djxl = e2e::Run({"djxl", jxl.string(), png, "--num_threads=1"});
    if (r.djxl.status == 0)
        r.reference = PngPicture(png);
    return r;
}

// The file's outcome against what the table expects of it; conforming counts the conformance
// pictures found within their tolerance.
void Check(const Result& r, const Expected& expected,
           const std::map<std::string, Tolerance>& tolerances, std::size_t& conforming) {
    if (expected.outcome == Outcome::Refused) {
        // The library prints its own trace of the failure on stderr before the dump's line.
        EXPECT_EQ(r.dump.status, 1) << r.name;
        EXPECT_TRUE(r.dump.err.ends_with("ruvimo-dump: " + r.file + ": " + expected.reason + "\n"))
            << r.name << ": " << r.dump.err;
        EXPECT_NE(r.djxl.status, 0) << r.name << ": djxl decodes it";
        return;
    }
    ASSERT_EQ(r.dump.status, 0) << r.name << ": " << r.dump.err;
    ASSERT_GT(r.reference.width, 0) << r.name << ": " << r.djxl.err;
    const Image upright = expected.outcome == Outcome::Transposed ? Transposed(r.ours) : r.ours;
    if (expected.outcome == Outcome::Transposed) {
        EXPECT_NE(r.ours.width, r.reference.width) << r.name << ": no longer turned";
    }
    const Difference d = Compare(upright, r.reference);
    if (!r.conformance) {
        EXPECT_EQ(d.peak, 0) << r.name << ": rms " << d.rms;
        return;
    }
    const auto noted = tolerances.find(r.name);
    ASSERT_NE(noted, tolerances.end()) << r.name << ": no tolerance in the manifest";
    const Tolerance& tolerance = noted->second;
    EXPECT_LE(d.peak, tolerance.peak + kRounding) << r.name;
    EXPECT_LE(d.rms, tolerance.rms + kRounding / 2) << r.name;
    ++conforming;
}

TEST(JxlCorpus, EveryFileShowsTheReferencePixelsOrIsRefusedWithItsReason) {
    if (!fs::is_directory(kCorpus + "/jxl"))
        GTEST_SKIP() << "no picture corpus at " << kCorpus;
    const std::vector<Result> results =
        corpus_dumps::CompareAll(corpus_dumps::FilesUnder(kCorpus + "/jxl", ".jxl"), Decode);
    const std::map<std::string, Tolerance> tolerances = ManifestTolerances();
    std::size_t conforming = 0;
    const auto counts = corpus_tally::CheckEach(results, kNotExact, Expected{Outcome::Exact},
                                                [&](const Result& r, const Expected& expected) {
                                                    Check(r, expected, tolerances, conforming);
                                                });
    EXPECT_GE(conforming, 8u) << "the corpus's conformance folder is incomplete";
    corpus_tally::Print("JPEG XL", counts,
                        {{Outcome::Exact, "as the reference (" + std::to_string(conforming) +
                                              " conformance pictures within their tolerance)"},
                         {Outcome::Transposed, "differ (as stored, not turned)"},
                         {Outcome::Refused, "refused"}});
}

} // namespace

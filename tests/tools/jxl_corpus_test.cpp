// Every JPEG XL file of the picture corpus through ruvimo-dump as stored (no orientation applied,
// no profile converted), composited over the pane's grey as the reader composites, against a
// reference composited the same way: a conformance picture's own reference rendering (ref.png),
// within the tolerance its manifest note gives, and every other file's decode by djxl, exactly.
// djxl is not asked about the conformance pictures: this version writes their 9- and 12-bit samples
// to PNG unscaled, will not write them at 8 bits beside 12-bit alpha, and gives lossy grey linear
// instead of in sRGB. Exact unless the table below says otherwise.
#include "tests/e2e/child_process.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kCorpus = RUVIMO_CORPUS_DIR;

// Samples of a Netpbm picture (P6, or P7 of 1 to 4 channels), any depth, top row first.
struct Samples {
    int width = 0;
    int height = 0;
    int depth = 0;
    int maxval = 0;
    std::vector<int> values;
};

Samples ParseNetpbm(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string magic, word;
    in >> magic;
    Samples s;
    if (magic == "P6") {
        in >> s.width >> s.height >> s.maxval;
        s.depth = 3;
        in.get();
    } else if (magic == "P7") {
        while (in >> word && word != "ENDHDR") {
            if (word == "WIDTH")
                in >> s.width;
            else if (word == "HEIGHT")
                in >> s.height;
            else if (word == "DEPTH")
                in >> s.depth;
            else if (word == "MAXVAL")
                in >> s.maxval;
            else
                in >> word;
        }
        in.get();
    } else {
        return {};
    }
    const std::size_t count = static_cast<std::size_t>(s.width) * s.height * s.depth;
    const int bytesPerSample = s.maxval > 255 ? 2 : 1;
    std::string raw(count * bytesPerSample, '\0');
    if (s.width <= 0 || s.height <= 0 || !in.read(raw.data(), static_cast<long>(raw.size())))
        return {};
    s.values.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto* b = reinterpret_cast<const unsigned char*>(raw.data()) + i * bytesPerSample;
        s.values[i] = bytesPerSample == 2 ? (b[0] << 8 | b[1]) : b[0];
    }
    return s;
}

// A picture as shown: red, green, blue, alpha mixed with the pane's grey (192).
struct Shown {
    int width = 0;
    int height = 0;
    std::vector<int> rgb;
};

// Grey, grey and alpha, RGB or RGBA samples made into shown colours: deeper samples rounded
// to 8 bits first, then mixed as the reader mixes, rounded to nearest.
Shown Composite(const Samples& s) {
    Shown shown{s.width, s.height, {}};
    const bool alpha = s.depth == 2 || s.depth == 4;
    const int colours = alpha ? s.depth - 1 : s.depth;
    auto eight = [&](int v) { return (v * 255 + s.maxval / 2) / s.maxval; };
    for (std::size_t p = 0; p * s.depth < s.values.size(); ++p) {
        const int* px = &s.values[p * s.depth];
        const int a = alpha ? eight(px[colours]) : 255;
        for (int c = 0; c < 3; ++c)
            shown.rgb.push_back((eight(px[colours == 1 ? 0 : c]) * a + 192 * (255 - a) + 127) /
                                255);
    }
    return shown;
}

// The largest and the root mean square differences of two pictures of one size.
struct Difference {
    double peak = 1;
    double rms = 1;
};

Difference Compare(const Shown& a, const Shown& b) {
    if (a.width != b.width || a.height != b.height || a.rgb.size() != b.rgb.size() || a.rgb.empty())
        return {};
    Difference d{0, 0};
    for (std::size_t i = 0; i < a.rgb.size(); ++i) {
        const double e = std::abs(a.rgb[i] - b.rgb[i]) / 255.0;
        d.peak = std::max(d.peak, e);
        d.rms += e * e;
    }
    d.rms = std::sqrt(d.rms / static_cast<double>(a.rgb.size()));
    return d;
}

// The picture turned as Exif orientation 5 (transposed) turns it.
Shown Transposed(const Shown& s) {
    Shown t{s.height, s.width, std::vector<int>(s.rgb.size())};
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            for (int c = 0; c < 3; ++c)
                t.rgb[(static_cast<std::size_t>(x) * t.width + y) * 3 + c] =
                    s.rgb[(static_cast<std::size_t>(y) * s.width + x) * 3 + c];
    return t;
}

Shown PngPicture(const std::string& png) {
    const e2e::RunResult pam = e2e::Run({"pngtopam", "-alphapam", png});
    return pam.status == 0 ? Composite(ParseNetpbm(pam.out)) : Shown{};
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

struct Result {
    std::string name;
    e2e::RunResult dump;
    e2e::RunResult djxl;
    Shown ours;
    bool conformance = false; // the reference is the conformance rendering beside the file
    Shown reference;          // that, or djxl's
};

Shown DumpedPicture(const fs::path& ppm) {
    std::ifstream in(ppm, std::ios::binary);
    return Composite(ParseNetpbm({std::istreambuf_iterator<char>(in), {}}));
}

// The conformance reference where there is one, else djxl's decode.
Result Decode(const fs::path& jxl, const fs::path& work) {
    Result r;
    r.name = fs::relative(jxl, kCorpus + "/jxl").string();
    r.dump = e2e::Run({RUVIMO_DUMP, jxl.string(), (work / "ours.ppm").string(), "--as-stored"});
    if (r.dump.status == 0)
        r.ours = DumpedPicture(work / "ours.ppm");
    const fs::path ref = jxl.parent_path() / "ref.png";
    if (fs::exists(ref)) {
        r.conformance = true;
        r.reference = PngPicture(ref.string());
        return r;
    }
    const std::string png = (work / "djxl.png").string();
    r.djxl = e2e::Run({"djxl", jxl.string(), png, "--num_threads=1"});
    if (r.djxl.status == 0)
        r.reference = PngPicture(png);
    return r;
}

// The files decoded eight at a time.
std::vector<Result> DecodeAll(const std::vector<fs::path>& files, const fs::path& outDir) {
    std::vector<Result> results(files.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 8; ++w)
        workers.emplace_back([&, w] {
            const fs::path work = outDir / std::to_string(w);
            fs::create_directories(work);
            for (std::size_t i = next++; i < files.size(); i = next++)
                results[i] = Decode(files[i], work);
        });
    for (std::thread& t : workers)
        t.join();
    return results;
}

TEST(JxlCorpus, EveryFileShowsTheReferencePixelsOrIsRefusedWithItsReason) {
    if (!fs::is_directory(kCorpus + "/jxl"))
        GTEST_SKIP() << "no picture corpus at " << kCorpus;
    std::vector<fs::path> files;
    for (const auto& item : fs::recursive_directory_iterator(kCorpus + "/jxl"))
        if (item.path().extension() == ".jxl")
            files.push_back(item.path());
    std::sort(files.begin(), files.end());
    const fs::path outDir = fs::temp_directory_path() / ("jxl-corpus-" + std::to_string(getpid()));
    const std::vector<Result> results = DecodeAll(files, outDir);
    fs::remove_all(outDir);
    const std::map<std::string, Tolerance> tolerances = ManifestTolerances();

    std::map<Outcome, int> counts;
    std::size_t listed = 0, conforming = 0;
    for (const Result& r : results) {
        const auto found = kNotExact.find(r.name);
        listed += found != kNotExact.end();
        const Expected expected =
            found == kNotExact.end() ? Expected{Outcome::Exact} : found->second;
        ++counts[expected.outcome];
        if (expected.outcome == Outcome::Refused) {
            // The library prints its own trace of the failure on stderr before the dump's line.
            EXPECT_EQ(r.dump.status, 1) << r.name;
            EXPECT_TRUE(r.dump.err.ends_with("ruvimo-dump: " + (kCorpus + "/jxl/" + r.name) + ": " +
                                             expected.reason + "\n"))
                << r.name << ": " << r.dump.err;
            EXPECT_NE(r.djxl.status, 0) << r.name << ": djxl decodes it";
            continue;
        }
        ASSERT_EQ(r.dump.status, 0) << r.name << ": " << r.dump.err;
        ASSERT_GT(r.reference.width, 0) << r.name << ": " << r.djxl.err;
        const Shown upright = expected.outcome == Outcome::Transposed ? Transposed(r.ours) : r.ours;
        if (expected.outcome == Outcome::Transposed) {
            EXPECT_NE(r.ours.width, r.reference.width) << r.name << ": no longer turned";
        }
        const Difference d = Compare(upright, r.reference);
        if (!r.conformance) {
            EXPECT_EQ(d.peak, 0) << r.name << ": rms " << d.rms;
            continue;
        }
        const auto noted = tolerances.find(r.name);
        ASSERT_NE(noted, tolerances.end()) << r.name << ": no tolerance in the manifest";
        const Tolerance& tolerance = noted->second;
        EXPECT_LE(d.peak, tolerance.peak + kRounding) << r.name;
        EXPECT_LE(d.rms, tolerance.rms + kRounding / 2) << r.name;
        ++conforming;
    }
    EXPECT_EQ(listed, kNotExact.size()) << "a file listed above is missing from the corpus";
    EXPECT_GE(conforming, 8u) << "the corpus's conformance folder is incomplete";
    std::printf("JPEG XL corpus: %d as the reference (%zu conformance pictures within their "
                "tolerance), %d differ (as stored, not turned), %d refused\n",
                counts[Outcome::Exact], conforming, counts[Outcome::Transposed],
                counts[Outcome::Refused]);
}

} // namespace

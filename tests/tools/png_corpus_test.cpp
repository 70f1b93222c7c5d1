// Every PNG of the picture corpus (its png and png-ref folders, and the PNG file named .pbm)
// through ruvimo-dump as stored (no orientation applied, no profile converted), against Netpbm's
// pngtopam: its samples at 8 bits, rounded, over the pane's grey by their alpha, as the program
// shows them. The same pixels, or a refusal with its reason that pngtopam refuses too, or a
// difference explained below. Neither applies gamma, sRGB or chromaticity chunks: the samples are
// shown as stored.
#include "tests/e2e/child_process.h"

#include <algorithm>
#include <atomic>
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

struct Picture {
    int width = 0;
    int height = 0;
    std::string rgb;
    bool operator==(const Picture&) const = default;
};

// The header fields of a binary Netpbm file (P6, or P7 with its WIDTH, HEIGHT, DEPTH and
// MAXVAL lines); the offset of its samples. False when it is neither.
struct NetpbmHeader {
    int width = 0;
    int height = 0;
    int depth = 3;
    int maxval = 0;
    std::size_t samplesAt = 0;
};

bool ParseHeader(const std::string& file, NetpbmHeader& h) {
    if (file.starts_with("P6")) {
        std::istringstream fields(file.substr(2, 64));
        fields >> h.width >> h.height >> h.maxval;
        h.samplesAt = 2 + static_cast<std::size_t>(fields.tellg()) + 1;
        return fields && h.maxval > 0;
    }
    const std::size_t end = file.find("ENDHDR\n");
    if (!file.starts_with("P7\n") || end == std::string::npos)
        return false;
    std::istringstream lines(file.substr(3, end - 3));
    for (std::string key; lines >> key;) {
        int* field = key == "WIDTH"    ? &h.width
                     : key == "HEIGHT" ? &h.height
                     : key == "DEPTH"  ? &h.depth
                     : key == "MAXVAL" ? &h.maxval
                                       : nullptr;
        if (field)
            lines >> *field;
        else
            lines.ignore(1 << 10, '\n');
    }
    h.samplesAt = end + 7;
    return h.maxval > 0 && h.depth >= 1 && h.depth <= 4;
}

// A Netpbm picture's samples at 8 bits, rounded, grey made colour, and alpha (a last channel
// of two or four) composited over the pane's grey 192 as the program composites it.
Picture Shown(const std::string& file) {
    NetpbmHeader h;
    if (!ParseHeader(file, h))
        return {};
    const std::size_t bytes = h.maxval > 255 ? 2 : 1;
    const std::size_t pixels = static_cast<std::size_t>(h.width) * h.height;
    if (file.size() < h.samplesAt + pixels * h.depth * bytes)
        return {};
    Picture p{h.width, h.height, {}};
    const auto* at = reinterpret_cast<const std::uint8_t*>(file.data()) + h.samplesAt;
    auto sample = [&] {
        std::uint32_t v = *at++;
        if (bytes == 2)
            v = v << 8 | *at++;
        const auto most = static_cast<std::uint32_t>(h.maxval);
        return (v * 255 + most / 2) / most;
    };
    for (std::size_t i = 0; i < pixels; ++i) {
        std::uint32_t s[4] = {};
        for (int c = 0; c < h.depth; ++c)
            s[c] = sample();
        const bool grey = h.depth <= 2;
        const std::uint32_t alpha = h.depth == 2 || h.depth == 4 ? s[h.depth - 1] : 255;
        for (int c = 0; c < 3; ++c) {
            const std::uint32_t v = grey ? s[0] : s[c];
            p.rgb.push_back(static_cast<char>((v * alpha + 192 * (255 - alpha) + 127) / 255));
        }
    }
    return p;
}

Picture Reference(const std::vector<std::string>& command) {
    const e2e::RunResult result = e2e::Run(command);
    return result.status == 0 ? Shown(result.out) : Picture{};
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

struct Result {
    std::string name;
    e2e::RunResult dump;
    Picture ours;
    Picture pngtopam;
    Picture imageMagick;
};

Result Compare(const fs::path& file, const fs::path& out) {
    Result r;
    r.name = fs::relative(file, kCorpus).string();
    r.dump = e2e::Run({RUVIMO_DUMP, file.string(), out.string(), "--as-stored"});
    if (r.dump.status == 0) {
        std::ifstream in(out, std::ios::binary);
        r.ours = Shown({std::istreambuf_iterator<char>(in), {}});
    }
    r.pngtopam = Reference({"pngtopam", "-alphapam", file.string()});
    r.imageMagick = Reference({"convert-im6.q16", file.string() + "[0]", "pam:-"});
    return r;
}

// The files compared eight at a time.
std::vector<Result> CompareAll(const std::vector<fs::path>& files, const fs::path& outDir) {
    std::vector<Result> results(files.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 8; ++w)
        workers.emplace_back([&, w] {
            const fs::path out = outDir / ("out" + std::to_string(w) + ".ppm");
            for (std::size_t i = next++; i < files.size(); i = next++)
                results[i] = Compare(files[i], out);
        });
    for (std::thread& t : workers)
        t.join();
    return results;
}

std::vector<fs::path> CorpusFiles() {
    std::vector<fs::path> files = {kCorpus + "/pnm/pillow/courB08.pbm"};
    for (const char* folder : {"/png", "/png-ref"})
        for (const auto& item : fs::recursive_directory_iterator(kCorpus + folder))
            if (item.is_regular_file() && item.path().extension() == ".png")
                files.push_back(item.path());
    std::sort(files.begin(), files.end());
    return files;
}

void Check(const Result& r, const Expected& expected) {
    switch (expected.outcome) {
    case Outcome::Refused:
        EXPECT_EQ(r.dump.status, 1) << r.name;
        EXPECT_EQ(r.dump.err,
                  "ruvimo-dump: " + kCorpus + "/" + r.name + ": " + expected.reason + "\n");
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
    const std::vector<fs::path> files = CorpusFiles();
    const fs::path outDir = fs::temp_directory_path() / ("png-corpus-" + std::to_string(getpid()));
    fs::create_directories(outDir);
    const std::vector<Result> results = CompareAll(files, outDir);
    fs::remove_all(outDir);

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
    EXPECT_GE(results.size(), 80u) << "the corpus's PNG folders are incomplete";
    std::printf("PNG corpus: %d exact, %d differ (pngtopam's tRNS), %d refused\n",
                counts[Outcome::Exact], counts[Outcome::ImageMagick], counts[Outcome::Refused]);
}

} // namespace

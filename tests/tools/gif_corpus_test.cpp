// Every GIF of the picture corpus through ruvimo-dump, against the corpus's reference
// rendering where it has one and ImageMagick 6's first frame otherwise: the same pixels, or a
// refusal with its reason, or a difference explained below.
#include "tests/e2e/child_process.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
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

// A binary P6 picture with 8-bit samples; comment lines in its header are passed over.
Picture ParsePpm(const std::string& ppm) {
    std::size_t at = 0;
    auto number = [&] {
        for (;;) {
            while (at < ppm.size() && std::isspace(static_cast<unsigned char>(ppm[at])))
                ++at;
            if (at >= ppm.size() || ppm[at] != '#')
                break;
            at = ppm.find('\n', at);
        }
        std::size_t used = 0;
        const int value = at < ppm.size() ? std::stoi(ppm.substr(at, 12), &used) : 0;
        at += used;
        return value;
    };
    if (!ppm.starts_with("P6"))
        return {};
    at = 2;
    Picture p;
    p.width = number();
    p.height = number();
    if (number() != 255)
        return {};
    p.rgb = ppm.substr(at + 1);
    return p;
}

Picture ImageMagick(const std::string& file) {
    const e2e::RunResult result = e2e::Run({"convert-im6.q16", file, "ppm:-"});
    return result.status == 0 ? ParsePpm(result.out) : Picture{};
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

struct Result {
    std::string name;
    e2e::RunResult dump;
    Picture ours;
    Picture reference;   // the corpus's, or ImageMagick's
    Picture imageMagick; // for a file whose reference is its screen
};

Result Compare(const fs::path& gif, const fs::path& out) {
    Result r;
    r.name = fs::relative(gif, kCorpus + "/gif").string();
    r.dump = e2e::Run({RUVIMO_DUMP, gif.string(), out.string()});
    if (r.dump.status == 0) {
        std::ifstream in(out, std::ios::binary);
        r.ours = ParsePpm({std::istreambuf_iterator<char>(in), {}});
    }
    const std::string reference = ReferenceOf(gif);
    const std::string first = gif.string() + "[0]";
    r.reference = ImageMagick(reference.empty() ? first : reference);
    if (!reference.empty())
        r.imageMagick = ImageMagick(first);
    return r;
}

// The files compared eight at a time.
std::vector<Result> CompareAll(const std::vector<fs::path>& gifs, const fs::path& outDir) {
    std::vector<Result> results(gifs.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 8; ++w)
        workers.emplace_back([&, w] {
            const fs::path out = outDir / ("out" + std::to_string(w) + ".ppm");
            for (std::size_t i = next++; i < gifs.size(); i = next++)
                results[i] = Compare(gifs[i], out);
        });
    for (std::thread& t : workers)
        t.join();
    return results;
}

TEST(GifCorpus, EveryFileShowsTheReferencePixelsOrIsRefusedWithItsReason) {
    if (!fs::is_directory(kCorpus + "/gif"))
        GTEST_SKIP() << "no picture corpus at " << kCorpus;
    std::vector<fs::path> gifs;
    for (const auto& item : fs::recursive_directory_iterator(kCorpus + "/gif"))
        if (item.path().extension() == ".gif")
            gifs.push_back(item.path());
    std::sort(gifs.begin(), gifs.end());
    const fs::path outDir = fs::temp_directory_path() / ("gif-corpus-" + std::to_string(getpid()));
    fs::create_directories(outDir);
    const std::vector<Result> results = CompareAll(gifs, outDir);
    fs::remove_all(outDir);

    std::map<Outcome, int> counts;
    std::size_t listed = 0;
    for (const Result& r : results) {
        const auto found = kNotExact.find(r.name);
        listed += found != kNotExact.end();
        const Expected expected =
            found == kNotExact.end() ? Expected{Outcome::Exact, ""} : found->second;
        ++counts[expected.outcome];
        if (expected.outcome == Outcome::Refused) {
            EXPECT_EQ(r.dump.status, 1) << r.name;
            EXPECT_EQ(r.dump.err, "ruvimo-dump: " + (kCorpus + "/gif/" + r.name) + ": " +
                                      expected.reason + "\n");
            continue;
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
    EXPECT_EQ(listed, kNotExact.size()) << "a file listed above is missing from the corpus";
    EXPECT_GE(results.size(), 50u) << "the corpus's GIF folder is incomplete";
    std::printf("GIF corpus: %d exact, %d differ (the reference is the logical screen), "
                "%d refused\n",
                counts[Outcome::Exact], counts[Outcome::ScreenReference], counts[Outcome::Refused]);
}

} // namespace

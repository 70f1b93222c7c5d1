// Every file of the corpus's BMP folder through ruvimo-dump, against the corpus's reference
// rendering where it has one (bmpsuite's, image-rs's, Pillow's), else against ImageMagick 6's
// reading of the file. Each file's outcome is asserted: exact unless the table below says
// otherwise, with the reason.
#include "tests/e2e/child_process.h"
#include "tests/tools/corpus_dumps.h"
#include "tests/tools/corpus_pictures.h"
#include "tests/tools/corpus_tally.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using e2e::Image;

const std::string kCorpus = RUVIMO_CORPUS_DIR;

enum class Outcome {
    Exact,           // the reference's pixels
    ExactAgainst,    // the pixels of another rendering of the same reference set
    Refused,         // exit status 1, one line on stderr
    Transparent,     // the reference's pixels wherever the reference is not fully transparent
    Rounding,        // every channel within 1 of the reference's
    Differs,         // a picture of the reference's size with other pixels
    ReferenceHasNone // a picture, where the reference decoder gives none
};

struct Known {
    Outcome outcome;
    const char* other = nullptr; // ExactAgainst: the rendering, under bmp/
};

// By path under bmp/.
// clang-format off
const std::map<std::string, Known> kKnown = {
    // Headers that contradict themselves or the file.
    {"bmpsuite-2.8/b/badbitcount.bmp", {Outcome::Refused}},    // 30000 bits per pixel
    {"bmpsuite-2.8/b/badheadersize.bmp", {Outcome::Refused}},  // a 66-byte header
    {"bmpsuite-2.8/b/badpalettesize.bmp", {Outcome::Refused}}, // more colours than 8 bits index
    {"bmpsuite-2.8/b/badwidth.bmp", {Outcome::Refused}},       // a negative width
    {"bmpsuite-2.8/b/reallybig.bmp", {Outcome::Refused}},      // beyond the surface's limits
    {"bmpsuite-2.8/q/pal8oversizepal.bmp", {Outcome::Refused}}, // 300 colours at 8 bits
    {"image-rs/bad/bmp/Bad_clrsUsed.bmp", {Outcome::Refused}},
    {"image-rs/bad/bmp/Bad_height.bmp", {Outcome::Refused}},
    {"image-rs/bad/bmp/Bad_width.bmp", {Outcome::Refused}},
    {"pillow/l2rgb_read.bmp", {Outcome::Refused}}, // pixel data offset past the end of the file
    // BI_BITFIELDS after a 40-byte header, but the pixels start where the masks belong (the
    // masks are missing; ImageMagick reads its own such files as black).
    {"generated-im/im_rose_odd_16bpp_555.bmp", {Outcome::Refused}},
    {"generated-im/im_rose_odd_16bpp_565_v3.bmp", {Outcome::Refused}},
    // Depths and compressions this reader does not decode: OS/2 Huffman and 24-bit runs,
    // embedded JPEG and PNG pictures (meant for printers), 64 bits per pixel.
    {"bmpsuite-2.8/q/pal1huffmsb.bmp", {Outcome::Refused}},
    {"bmpsuite-2.8/q/rgb24rle24.bmp", {Outcome::Refused}},
    {"bmpsuite-2.8/q/rgb24jpeg.bmp", {Outcome::Refused}},
    {"bmpsuite-2.8/q/rgb24png.bmp", {Outcome::Refused}},
    {"bmpsuite-2.8/q/rgba64.bmp", {Outcome::Refused}},
    // Not identified as BMP files (identification reads "BM"): OS/2 bitmap arrays ("BA"),
    // Windows 1.x bitmaps and a clipboard DIB, which have no BMP file header.
    {"bmpsuite-2.8/x/ba-bm.bmp", {Outcome::Refused}},
    {"cppbmploader/BUTTERFL.BMP", {Outcome::Refused}},
    {"cppbmploader/v1_2.bmp", {Outcome::Refused}},
    {"cppbmploader/v1_16.bmp", {Outcome::Refused}},
    {"cppbmploader/v1_256.bmp", {Outcome::Refused}},
    {"pillow/clipboard.dib", {Outcome::Refused}},

    // The named reference stretches the picture to square pixels; the program shows pixels
    // as stored, as the unstretched reference does.
    {"bmpsuite-2.8/g/pal8nonsquare.bmp", {Outcome::ExactAgainst, "bmpsuite-ref/pal8nonsquare-e.png"}},
    // Pixels no run sets: the named reference makes them transparent; here they keep index 0,
    // as the new bitmap holds them, which the reference set's "-0" rendering shows.
    {"bmpsuite-2.8/q/pal4rletrns.bmp", {Outcome::ExactAgainst, "bmpsuite-ref/pal4rletrns-0.png"}},
    {"bmpsuite-2.8/q/pal8rletrns.bmp", {Outcome::ExactAgainst, "bmpsuite-ref/pal8rletrns-0.png"}},

    // The reference applies the alpha channel; the program shows every pixel opaque.
    {"bmpsuite-2.8/q/rgba16-1924.bmp", {Outcome::Transparent}},
    {"bmpsuite-2.8/q/rgba16-4444.bmp", {Outcome::Transparent}},
    {"bmpsuite-2.8/q/rgba16-5551.bmp", {Outcome::Transparent}},
    {"bmpsuite-2.8/q/rgba32-1.bmp", {Outcome::Transparent}},
    {"bmpsuite-2.8/q/rgba32-2.bmp", {Outcome::Transparent}},
    {"bmpsuite-2.8/q/rgba32-1010102.bmp", {Outcome::Transparent}},
    {"bmpsuite-2.8/q/rgba32abf.bmp", {Outcome::Transparent}},
    {"bmpsuite-2.8/q/rgba32h56.bmp", {Outcome::Transparent}},

    // Channels wider than 8 bits scaled to 8 with rounding; the reference is the 8-bit source
    // the file was made from, or a 16-bit rendering reduced to 8 bits, one step off for some.
    {"bmpsuite-2.8/q/rgb32-111110.bmp", {Outcome::Rounding}},
    {"bmpsuite-2.8/q/rgb32-7187.bmp", {Outcome::Rounding}},
    {"bmpsuite-2.8/q/rgba32-61754.bmp", {Outcome::Rounding}},
    {"bmpsuite-2.8/q/rgba32-81284.bmp", {Outcome::Rounding}},
    // ImageMagick widens 5- and 6-bit channels by repeating their bits; the program scales
    // them with rounding, as bmpsuite's 5-6-5 reference does (g/rgb16-565.bmp is exact).
    {"generated-im/im_rose_odd_16bpp_565.bmp", {Outcome::Rounding}},

    // Runs past the rows' ends: ImageMagick puts some of their pixels into other rows, the
    // program drops every pixel past a row's end.
    {"bmpsuite-2.8/b/badrle.bmp", {Outcome::Differs}},
    {"bmpsuite-2.8/b/badrlebis.bmp", {Outcome::Differs}},
    {"bmpsuite-2.8/b/badrleter.bmp", {Outcome::Differs}},
    {"bmpsuite-2.8/b/badrle4.bmp", {Outcome::Differs}},
    {"bmpsuite-2.8/b/badrle4bis.bmp", {Outcome::Differs}},
    {"bmpsuite-2.8/b/badrle4ter.bmp", {Outcome::Differs}},
    // Red and green swapped, with a colour profile that swaps them back: profiles are not
    // applied.
    {"bmpsuite-2.8/q/rgb24prof2.bmp", {Outcome::Differs}},

    // ImageMagick refuses a wrong file size field and a planes field other than 1; the
    // program reads neither.
    {"bmpsuite-2.8/b/badfilesize.bmp", {Outcome::ReferenceHasNone}},
    {"bmpsuite-2.8/b/badplanes.bmp", {Outcome::ReferenceHasNone}},
    // Files shorter than their headers say: the reference decoders refuse them, the program
    // shows what they hold and leaves the rest as the new bitmap holds it (the image-rs file
    // is a 253-byte run-length file of 2554 x 18803 pixels, consistent but for its length).
    {"bmpsuite-2.8/b/shortfile.bmp", {Outcome::ReferenceHasNone}},
    {"pillow/mmap_error.bmp", {Outcome::ReferenceHasNone}},
    {"image-rs/images/bmp/images/lenient/rle_overflow.bmp", {Outcome::ReferenceHasNone}},
    {"image-rs/bad/bmp/Bad_unusual_extend_buffer_usage.bmp", {Outcome::ReferenceHasNone}},
};
// clang-format on

// ImageMagick 6's rendering of a picture file (or its alpha channel) at 8 bits.
Image Convert(const std::string& path, bool alpha = false) {
    std::vector<std::string> argv = {"convert-im6.q16", path + "[0]", "-strip"};
    if (alpha)
        argv.insert(argv.end(), {"-alpha", "extract"});
    argv.insert(argv.end(), {"-depth", "8", alpha ? "pgm:-" : "ppm:-"});
    const e2e::RunResult result = e2e::Run(argv);
    return result.status == 0 ? corpus_pictures::ShownNetpbm(result.out) : Image{};
}

// The manifest's note of each file, by its path under the corpus.
std::map<std::string, std::string> ManifestNotes() {
    std::map<std::string, std::string> notes;
    std::ifstream in(kCorpus + "/MANIFEST.tsv");
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream row(line);
        for (std::string field; std::getline(row, field, '\t');)
            fields.push_back(field);
        if (fields.size() > 5)
            notes[fields[0]] = fields[5];
    }
    return notes;
}

// The corpus's reference rendering of a file (under bmp/), empty when it has none: image-rs's
// beside its own files, the one the manifest names, image-rs's of a bmpsuite file it copies,
// Pillow's source picture.
std::string ReferenceOf(const std::string& file, const std::map<std::string, std::string>& notes) {
    const std::string bmp = kCorpus + "/bmp/";
    const std::string imageRs = "image-rs/images/bmp/";
    if (file.starts_with(imageRs)) {
        const std::string parallel =
            bmp + "image-rs/reference/bmp/" + file.substr(imageRs.size()) + ".png";
        if (fs::exists(parallel))
            return parallel;
    }
    const auto note = notes.find("bmp/" + file);
    const std::string text = note == notes.end() ? "" : note->second;
    std::smatch match;
    if (std::regex_search(text, match, std::regex(R"(Expected rendering: (bmp/\S+?\.(png|jpg)))")))
        return kCorpus + "/" + match[1].str();
    const std::string copied =
        bmp + "image-rs/reference/bmp/images/" + fs::path(file).filename().string() + ".png";
    if (file.starts_with("bmpsuite-2.8/") && fs::exists(copied))
        return copied;
    if (std::regex_search(text, match, std::regex(R"(reference: (pillow/\S+\.png))")))
        return kCorpus + "/png-ref/" + match[1].str();
    return "";
}

struct Result : corpus_dumps::Dumped {
    Image reference;
    Image referenceAlpha;
};

// The files of the folder, the reference renderings and notes left out.
std::vector<fs::path> CorpusFiles() {
    return corpus_dumps::FilesUnder(kCorpus + "/bmp", [](const fs::path& file) {
        const std::string ext = file.extension().string();
        return ext != ".png" && ext != ".jpg" && ext != ".txt";
    });
}

const Known* KnownOf(const std::string& file) {
    const auto found = kKnown.find(file);
    return found == kKnown.end() ? nullptr : &found->second;
}

// The file dumped and its reference rendered.
Result Compare(const fs::path& path, const fs::path& folder,
               const std::map<std::string, std::string>& notes) {
    auto r =
        corpus_dumps::Dump<Result>(fs::relative(path, kCorpus + "/bmp").string(), path, folder);
    const Known* known = KnownOf(r.name);
    std::string reference = ReferenceOf(r.name, notes);
    if (known && known->other)
        reference = kCorpus + "/bmp/" + known->other;
    r.reference = Convert(reference.empty() ? path.string() : reference);
    if (known && known->outcome == Outcome::Transparent)
        r.referenceAlpha = Convert(reference, true);
    return r;
}

bool SameSize(const Image& a, const Image& b) {
    return a.width == b.width && a.height == b.height && a.width > 0;
}

// Whether every channel is within tolerance of the reference's, leaving out the pixels where
// alpha, if given, is 0.
bool Matches(const Image& ours, const Image& reference, int tolerance, const Image* alpha) {
    if (!SameSize(ours, reference) || (alpha && !SameSize(*alpha, reference)))
        return false;
    for (std::size_t i = 0; i < ours.pixels.size(); ++i) {
        if (alpha && (alpha->pixels[i] & 0xFF) == 0)
            continue;
        for (int shift : {16, 8, 0}) {
            const int d = static_cast<int>((ours.pixels[i] >> shift) & 0xFF) -
                          static_cast<int>((reference.pixels[i] >> shift) & 0xFF);
            if (d > tolerance || d < -tolerance)
                return false;
        }
    }
    return true;
}

void ExpectOutcome(const Result& r, Outcome outcome) {
    const std::string& f = r.name;
    if (outcome == Outcome::Refused) {
        EXPECT_EQ(r.dump.status, 1) << f;
        EXPECT_EQ(std::count(r.dump.err.begin(), r.dump.err.end(), '\n'), 1) << f << r.dump.err;
        EXPECT_TRUE(r.dump.err.starts_with("ruvimo-dump: ")) << f << r.dump.err;
        return;
    }
    ASSERT_EQ(r.dump.status, 0) << f << ": " << r.dump.err;
    ASSERT_GT(r.ours.width, 0) << f;
    switch (outcome) {
    case Outcome::Exact:
    case Outcome::ExactAgainst:
        EXPECT_TRUE(SameSize(r.ours, r.reference) && r.ours == r.reference) << f;
        break;
    case Outcome::Transparent:
        EXPECT_TRUE(Matches(r.ours, r.reference, 0, &r.referenceAlpha)) << f;
        EXPECT_FALSE(Matches(r.ours, r.reference, 0, nullptr)) << f << " is exact";
        break;
    case Outcome::Rounding:
        EXPECT_TRUE(Matches(r.ours, r.reference, 1, nullptr)) << f;
        EXPECT_FALSE(Matches(r.ours, r.reference, 0, nullptr)) << f << " is exact";
        break;
    case Outcome::Differs:
        EXPECT_TRUE(SameSize(r.ours, r.reference)) << f;
        EXPECT_NE(r.ours.pixels, r.reference.pixels) << f << " is exact";
        break;
    case Outcome::ReferenceHasNone:
        EXPECT_EQ(r.reference.width, 0) << f << " has a reference picture";
        break;
    case Outcome::Refused:
        break;
    }
}

TEST(BmpCorpus, EveryFileGivesItsReferencePicturesOrItsDocumentedOutcome) {
    if (!fs::is_directory(kCorpus + "/bmp"))
        GTEST_SKIP() << "no picture corpus at " << kCorpus;
    const std::vector<fs::path> files = CorpusFiles();
    ASSERT_GT(files.size(), 150u);
    const auto notes = ManifestNotes();
    const std::vector<Result> results =
        corpus_dumps::CompareAll(files, [&](const fs::path& file, const fs::path& folder) {
            return Compare(file, folder, notes);
        });
    corpus_tally::CheckEach(
        results, kKnown, Known{Outcome::Exact},
        [](const Result& r, const Known& known) { ExpectOutcome(r, known.outcome); });
}

} // namespace

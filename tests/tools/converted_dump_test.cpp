// ruvimo-dump over the Targa and PPM/PGM pictures of the corpus: each is shown exactly as
// cjpeg at the conversion's settings and djpeg's fast decode show it (a file of another kind
// by its bytes: as ImageMagick shows it), or refused in one line with the reason the table
// gives.
#include "tests/decode/converted_corpus.h"
#include "tests/decode/jpeg_fixture.h"
#include "tests/driver/sandbox.h"
#include "tests/e2e/child_process.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace converted_corpus;

struct Outcome {
    e2e::RunResult dump;
    std::string dumped;    // its output file
    std::string reference; // the same picture through cjpeg and djpeg, as a binary PPM
};

Outcome DumpAndReference(const std::string& corpus, const CorpusPicture& picture,
                         const std::string& work) {
    const std::string file = corpus + "/" + picture.file;
    Outcome outcome;
    outcome.dump = e2e::Run({RUVIMO_DUMP, file, work + "/out.ppm"});
    outcome.dumped = testdrv::Sandbox::ReadFile(work + "/out.ppm");
    std::vector<std::string> cjpeg = {"cjpeg", "-quality", "100", "-smooth", "25", "-baseline"};
    if (std::string(picture.file).starts_with("tga/"))
        cjpeg.push_back("-targa");
    cjpeg.insert(cjpeg.end(), {"-outfile", work + "/ref.jpg", file});
    if (picture.shown == kShownAsItsKind) {
        outcome.reference = e2e::Run({"convert-im6.q16", file, "ppm:-"}).out;
        return outcome;
    }
    if (picture.shown == kShown && e2e::Run(cjpeg).status == 0) {
        const jpeg_test::Rgb rgb = jpeg_test::Djpeg(work + "/ref.jpg", "-dct fast -nosmooth");
        outcome.reference = "P6\n" + std::to_string(rgb.width) + " " + std::to_string(rgb.height) +
                            "\n255\n" + std::string(rgb.data.begin(), rgb.data.end());
    }
    return outcome;
}

// The files are dumped eight at a time, each in a folder of its own.
TEST(ConvertedDump, EveryPictureShowsAsCjpegAndDjpegShowItOrIsRefusedInOneLine) {
    const std::string corpus = RUVIMO_CORPUS_DIR;
    if (!std::filesystem::is_directory(corpus + "/tga"))
        GTEST_SKIP() << "no picture corpus at " << corpus;
    ASSERT_EQ(TablePictures(), ManifestPictures(corpus));
    testdrv::Sandbox sandbox;
    constexpr std::size_t kAtOnce = 8;
    const std::size_t count = std::size(kPictures);
    for (std::size_t first = 0; first < count; first += kAtOnce) {
        std::vector<std::future<Outcome>> running;
        for (std::size_t i = first; i < std::min(count, first + kAtOnce); ++i) {
            const std::string work = sandbox.Root() + "/" + std::to_string(i);
            std::filesystem::create_directory(work);
            running.push_back(
                std::async(std::launch::async, DumpAndReference, corpus, kPictures[i], work));
        }
        for (std::size_t i = first; i < std::min(count, first + kAtOnce); ++i) {
            const CorpusPicture& picture = kPictures[i];
            const Outcome outcome = running[i - first].get();
            if (picture.shown == kShown || picture.shown == kShownAsItsKind) {
                EXPECT_EQ(outcome.dump.status, 0) << picture.file << ": " << outcome.dump.err;
                EXPECT_FALSE(outcome.reference.empty()) << picture.file;
                EXPECT_TRUE(outcome.dumped == outcome.reference) << picture.file;
            } else {
                EXPECT_EQ(outcome.dump.status, 1) << picture.file;
                EXPECT_EQ(outcome.dump.err, "ruvimo-dump: " + corpus + "/" + picture.file + ": " +
                                                picture.shown + "\n");
                EXPECT_EQ(outcome.dumped, "") << picture.file;
            }
        }
    }
}

} // namespace

// ruvimo-dump over the Targa and PPM/PGM pictures of the corpus: each is shown exactly as
// cjpeg at the conversion's settings and djpeg's fast decode show it (a file of another kind
// by its bytes: as ImageMagick shows it), or refused in one line with the reason the table
// gives.
#include "tests/decode/converted_corpus.h"
#include "tests/decode/jpeg_fixture.h"
#include "tests/e2e/child_process.h"
#include "tests/tools/corpus_dumps.h"
#include "tests/tools/corpus_pictures.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace converted_corpus;
using e2e::Image;

const std::string kCorpus = RUVIMO_CORPUS_DIR;

struct Result : corpus_dumps::Dumped {
    Image reference; // the same picture through cjpeg and djpeg
};

Image PictureOf(const jpeg_test::Rgb& rgb) {
    Image image(rgb.width, rgb.height, 0);
    for (std::size_t i = 0; i < image.pixels.size() && 3 * i + 2 < rgb.data.size(); ++i)
        image.pixels[i] = std::uint32_t{rgb.data[3 * i]} << 16 |
                          std::uint32_t{rgb.data[3 * i + 1]} << 8 | rgb.data[3 * i + 2];
    return image;
}

Result DumpAndReference(const CorpusPicture& picture, const std::filesystem::path& work) {
    const std::string file = kCorpus + "/" + picture.file;
    auto r = corpus_dumps::Dump<Result>(picture.file, file, work);
    const std::string jpeg = (work / "ref.jpg").string();
    std::vector<std::string> cjpeg = {"cjpeg", "-quality", "100", "-smooth", "25", "-baseline"};
    if (std::string(picture.file).starts_with("tga/"))
        cjpeg.push_back("-targa");
    cjpeg.insert(cjpeg.end(), {"-outfile", jpeg, file});
    if (picture.shown == kShownAsItsKind)
        r.reference =
            corpus_pictures::ShownNetpbm(e2e::Run({"convert-im6.q16", file, "ppm:-"}).out);
    else if (picture.shown == kShown && e2e::Run(cjpeg).status == 0)
        r.reference = PictureOf(jpeg_test::Djpeg(jpeg, "-dct fast -nosmooth"));
    return r;
}

TEST(ConvertedDump, EveryPictureShowsAsCjpegAndDjpegShowItOrIsRefusedInOneLine) {
    if (!std::filesystem::is_directory(kCorpus + "/tga"))
        GTEST_SKIP() << "no picture corpus at " << kCorpus;
    ASSERT_EQ(TablePictures(), ManifestPictures(kCorpus));
    const std::vector<Result> results = corpus_dumps::CompareAll(kPictures, DumpAndReference);
    for (std::size_t i = 0; i < results.size(); ++i) {
        const CorpusPicture& picture = kPictures[i];
        const Result& r = results[i];
        if (picture.shown == kShown || picture.shown == kShownAsItsKind) {
            EXPECT_EQ(r.dump.status, 0) << picture.file << ": " << r.dump.err;
            EXPECT_GT(r.reference.width, 0) << picture.file;
            EXPECT_TRUE(r.ours == r.reference) << picture.file;
        } else {
            corpus_dumps::ExpectRefusal(r, picture.shown);
        }
    }
}

} // namespace

#include "decode/jpeg/jpeg_decoder.h"
#include "state/options.h"
#include "tests/decode/jpeg_program_fixture.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using namespace jpeg_test;

class JpegCorpus : public JpegProgramTest {};

// Every JPEG of the corpus, loaded the way the picture window loads it, as stored, holds
// djpeg's picture of the same fast decode, or ends in a restart where djpeg gives no picture
// either.
TEST_F(JpegCorpus, EveryFileDecodesAsTheReferenceDecoderDoesOrRestarts) {
    const std::string corpus = RUVIMO_CORPUS_DIR;
    if (!std::filesystem::is_directory(corpus + "/jpeg"))
        GTEST_SKIP() << "no picture corpus at " << corpus;
    setenv("RUVIMO_DRIVES", ("c=" + sandbox.Home() + ";d=" + corpus).c_str(), 1);
    StartOnFiles();
    Opts.TurnAsRecorded = Opts.ProfileColours = 0;
    ReportFlag = false; // as LoadPicture sets it for these loads
    int files = 0;
    for (const auto& item : std::filesystem::recursive_directory_iterator(corpus + "/jpeg")) {
        if (item.path().extension() != ".jpg" && item.path().extension() != ".jpeg")
            continue;
        ++files;
        std::string path = "d:\\" + std::filesystem::relative(item.path(), corpus).string();
        std::replace(path.begin(), path.end(), '/', '\\');
        const Rgb reference = Djpeg(item.path().string(), "-dct fast -nosmooth");
        const bool complete =
            reference.width > 0 && reference.data.size() == 3u * reference.width * reference.height;
        try {
            DecodeJpeg(path.c_str());
            EXPECT_TRUE(complete && SurfaceColours() == reference) << path;
        } catch (const RestartRequest&) {
            EXPECT_FALSE(complete) << path << " restarted";
        }
        EXPECT_EQ(Jpeg.file, nullptr) << path;
    }
    Opts = Options{};
    EXPECT_GT(files, 10);
    EXPECT_TRUE(boxes.Shown().empty());
}

} // namespace

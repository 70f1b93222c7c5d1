// The two readers on every Targa and PPM/PGM picture of the corpus, whatever identification
// makes of it: the conversion writes the very JPEG stream the library's own compressor program
// writes at the same settings, or refuses the file with the message the table gives.
#include "catalog/file_kind.h"
#include "tests/decode/conversion_fixture.h"
#include "tests/decode/converted_corpus.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

using namespace converted_corpus;

// The stream may hold partial output when ok is false.
struct CjpegResult {
    bool ok;
    std::string stream;
};

CjpegResult Cjpeg(const std::string& host, bool targa) {
    // Targa has no signature cjpeg could recognise, so it must be told. The quotes keep a path
    // with spaces in one argument.
    const std::string command = std::string("cjpeg -quality 100 -smooth 25 -baseline ") +
                                (targa ? "-targa " : "") + "'" + host + "' 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    CjpegResult result{false, {}};
    if (!pipe)
        return result;
    char buffer[4096];
    // Reads to the end of the output before pclose waits for the program. The count is passed
    // because JPEG data contains zero bytes.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.stream.append(buffer, n);
    const int status = pclose(pipe);
    // Death by a signal counts as failure, as does the shell's 127 when cjpeg isn't installed.
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

class ConversionCorpus : public ConversionTest {};

TEST_F(ConversionCorpus, EveryPictureConvertsAsCjpegDoesOrIsRefusedAsByIt) {
    const std::string corpus = RUVIMO_CORPUS_DIR;
    if (!std::filesystem::is_directory(corpus + "/tga"))
        GTEST_SKIP() << "no picture corpus at " << corpus;
    // Both lists must agree in content and order, so a picture added to the corpus needs its row
    // in the table.
    ASSERT_EQ(TablePictures(), ManifestPictures(corpus));
    const std::string drives = "c=" + sandbox.Home() + ";d=" + corpus + ";z=" + sandbox.Root();
    setenv("RUVIMO_DRIVES", drives.c_str(), 1);
    ReportFlag = false;
    for (const CorpusPicture& picture : kPictures) {
        const bool targa = std::string(picture.file).starts_with("tga/");
        // The reader gets a path on the d: drive set above: tga/pillow/la.tga becomes
        // d:\tga\pillow\la.tga.
        std::string path = std::string("d:\\") + picture.file;
        std::replace(path.begin(), path.end(), '/', '\\');
        // Keeps an earlier picture's message from being taken for this one's.
        ForgetLoadFailure();
        const bool converted = ConvertToJpeg(path.c_str(), targa ? KindTarga : KindPpm);
        const CjpegResult cjpeg = Cjpeg(corpus + "/" + picture.file, targa);
        // The two markers are compared as pointers and must come first: kCjpegStream is null and
        // can't be compared as text, which the last branch does with the message.
        if (picture.converted == kCjpegStream) {
            EXPECT_TRUE(converted && cjpeg.ok) << picture.file << ": " << LoadFailure();
            EXPECT_EQ(TempJpeg(), cjpeg.stream) << picture.file;
        } else if (picture.converted == kOursOnly) {
            EXPECT_TRUE(converted && LoadFailure().empty()) << picture.file;
            EXPECT_FALSE(cjpeg.ok) << picture.file;
        } else {
            EXPECT_FALSE(converted) << picture.file;
            EXPECT_EQ(LoadFailure(), picture.converted) << picture.file;
            EXPECT_FALSE(cjpeg.ok) << picture.file;
        }
    }
}

} // namespace

// The conversion around the readers: the temporary JPEG file it writes (baseline, quality 100,
// made afresh, never through a link, removed at exit) and what the user sees when the
// conversion fails: one message, and never the previous picture.
#include "catalog/file_kind.h"
#include "decode/load_failure.h"
#include "platform/message_box_hook.h"
#include "tests/decode/conversion_fixture.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class JpegConversion : public ConversionTest {
  protected:
    // A 64 x 64 colour picture with every pixel different, as a raw PPM file.
    static std::string Photo() {
        std::string bytes = "P6 64 64 255\n";
        for (int i = 0; i < 64 * 64 * 3; ++i)
            bytes.push_back(static_cast<char>(i * 7 % 251));
        return bytes;
    }

    // A picture loaded by the view's paint shows nothing, with the one box that says why.
    void ExpectNoTemporaryFile() {
        Write("pic.ppm", Photo());
        Load("pic.ppm", true);
        EXPECT_EQ(Picture().width, 0);
        EXPECT_EQ(BoxTexts(),
                  std::vector<std::string>{
                      "The picture cannot be shown: its temporary JPEG file cannot be made"});
    }
};

// SOF0 and one quantisation table of 64 ones (quality 100, 8-bit entries).
TEST_F(JpegConversion, TheTemporaryFileIsABaselineJpegAtQuality100) {
    ASSERT_TRUE(Convert("pic.ppm", Photo(), KindPpm));
    const std::string jpeg = TempJpeg();
    EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
    EXPECT_NE(jpeg.find("\xFF\xC0"), std::string::npos);
    EXPECT_EQ(jpeg.find("\xFF\xC2"), std::string::npos);
    const std::size_t table = jpeg.find("\xFF\xDB");
    ASSERT_NE(table, std::string::npos);
    EXPECT_EQ(jpeg.substr(table + 5, 64), std::string(64, '\x01'));
}

TEST_F(JpegConversion, ALinkPlantedAtTheTemporaryFileIsNeverFollowed) {
    const std::string victim = sandbox.Home() + "/victim";
    const std::string missing = sandbox.Home() + "/missing";
    testdrv::Sandbox::WriteFile(victim, "keep");
    ASSERT_TRUE(Convert("pic.ppm", "P5 1 1 255\n\x80", KindPpm));
    for (const std::string& target : {victim, missing}) {
        std::filesystem::remove(TempJpegHost());
        ASSERT_EQ(symlink(target.c_str(), TempJpegHost().c_str()), 0);
        Write("pic.ppm", Photo());
        Load("pic.ppm", false);
        EXPECT_EQ(Picture().width, 64) << target;
        EXPECT_FALSE(std::filesystem::is_symlink(TempJpegHost())) << target;
    }
    EXPECT_EQ(testdrv::Sandbox::ReadFile(victim), "keep");
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_TRUE(BoxTexts().empty());
}

// The box comes once the pane is empty, so that it never stands beside the previous picture.
TEST_F(JpegConversion, AFailedConversionNeverShowsThePreviousPicture) {
    Write("good.ppm", Photo());
    Write("bad.ppm", "P6 0 64 255\n");
    Load("good.ppm", true);
    WaitForDecode();
    ASSERT_EQ(Picture().width, 64);
    std::vector<std::string> texts;
    std::vector<COLORREF> behind;
    platform::SetMessageBoxHook([&](const std::string& text, const std::string&, UINT) {
        texts.push_back(text);
        behind.push_back(testdrv::Pixel(Shell.ViewPane, 200, 150));
        return IDOK;
    });
    Load("bad.ppm", true);
    WaitForDecode();
    EXPECT_EQ(Picture().width, 0);
    EXPECT_EQ(TempJpeg(), "");
    EXPECT_EQ(texts, std::vector<std::string>{"Not a PPM or PGM file, or its width, height or "
                                              "maximum value is out of range"});
    EXPECT_EQ(behind, std::vector<COLORREF>{surface_test::kLightGrey});
}

// The JPEG path decodes the part written before the error; the user hears of the error once.
TEST_F(JpegConversion, AConversionCutShortShowsItsPartAndOneMessage) {
    const std::string cut = Photo().substr(0, 13 + 64 * 40 * 3);
    Write("cut.ppm", cut);
    for (bool displayNow : {true, false}) {
        Load("cut.ppm", displayNow);
        WaitForDecode();
        EXPECT_EQ(Picture().width, 64) << displayNow;
        EXPECT_EQ(LoadFailure(), "Premature end of input file") << displayNow;
    }
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Premature end of input file"});
}

TEST_F(JpegConversion, WithoutATemporaryFileNothingIsConverted) {
    std::filesystem::remove(TempJpegHost());
    ASSERT_TRUE(std::filesystem::create_directory(TempJpegHost()));
    ExpectNoTemporaryFile();
}

// Without a private directory the program has no temporary file name of its own: a file of
// that name elsewhere is neither written nor removed.
class ConversionWithoutTemporaryDirectory : public JpegConversion {
  protected:
    void SetUp() override {
        setenv("RUVIMO_DRIVES", ("c=" + sandbox.Home()).c_str(), 1);
        JpegConversion::SetUp();
    }
};

TEST_F(ConversionWithoutTemporaryDirectory, NoOtherFileIsWrittenOrRemoved) {
    Write("targa.jpg", "mine");
    ExpectNoTemporaryFile();
    DestroyWindow(Shell.MainWindow);
    EXPECT_EQ(testdrv::Sandbox::ReadFile(sandbox.Home() + "/targa.jpg"), "mine");
}

TEST_F(JpegConversion, APictureLargerThanTheSurfaceIsRefusedBeforeAnythingIsRead) {
    Write("huge.ppm", "P6 65535 65535 255\n");
    Load("huge.ppm", true);
    EXPECT_EQ(Picture().width, 0);
    EXPECT_EQ(LoadFailure(), "the picture's 65535 x 65535 pixels are more than the display "
                             "surface holds");
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(JpegConversion, TheTemporaryFileIsRemovedWhenTheProgramEnds) {
    Write("pic.ppm", Photo());
    Load("pic.ppm", false);
    ASSERT_TRUE(std::filesystem::exists(TempJpegHost()));
    DestroyWindow(Shell.MainWindow);
    EXPECT_FALSE(std::filesystem::exists(TempJpegHost()));
}

} // namespace

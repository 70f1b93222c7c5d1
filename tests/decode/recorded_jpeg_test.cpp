// JPEG files that record an orientation (APP1 Exif) or a colour profile (APP2 ICC chunks),
// through every path that decodes them: the view's background decode at each display rate,
// the fast full-colour decode of picture windows and slides, the decode apart of the thumbnail
// workers and the reader on bytes. References: djpeg's pixels of the same decode, turned as
// the Exif definitions say, converted by LittleCMS's own transform.
#include "browser/title.h"
#include "decode/byte_source.h"
#include "decode/jpeg/jpeg_reader.h"
#include "decode/memory_picture.h"
#include "state/options.h"
#include "state/settings.h"
#include "tests/decode/jpeg_program_fixture.h"
#include "tests/decode/recorded_files.h"

#include <algorithm>
#include <atomic>
#include <string>

namespace {

using namespace jpeg_test;
using namespace recorded_test;

class RecordedJpeg : public JpegProgramTest {
  protected:
    void TearDown() override {
        Opts = Options{};
        JpegProgramTest::TearDown();
    }

    void WriteJpeg(const std::string& name, std::vector<std::pair<int, std::string>> markers) {
        CompressOptions options;
        options.markers = std::move(markers);
        Write(name, Compress(MakeSamples(13, 7, 3), options));
    }

    Rgb Reference(const std::string& name) { return Djpeg(Host(name), "-dct fast -nosmooth"); }

    static std::string Title() {
        UpdateTitle();
        char title[512] = {};
        GetWindowTextA(Shell.MainWindow, title, sizeof title);
        return title;
    }

    // Each path's picture of the file, named for the failure messages.
    std::vector<std::pair<std::string, Rgb>> EveryPath(const char* name) {
        std::vector<std::pair<std::string, Rgb>> pictures;
        DecodeJpeg(name);
        pictures.emplace_back("the fast decode", SurfaceColours());
        for (int rate = 0; rate < 3; ++rate) {
            Prefs.RateMode = rate;
            Load(name, true);
            WaitForDecode();
            pictures.emplace_back("the view at rate " + std::to_string(rate), SurfaceColours());
        }
        const std::atomic<bool> stop{false};
        DecodedPicture apart = DecodeJpegApart(
            name, [](std::uint64_t) { return true; }, stop);
        InstallDecodedJpeg(apart);
        pictures.emplace_back("the decode apart", SurfaceColours());
        return pictures;
    }
};

TEST_F(RecordedJpeg, EachOrientationStandsThePictureUprightInEveryPathAndTheTitle) {
    for (int o = 1; o <= 8; ++o)
        WriteJpeg("o" + std::to_string(o) + ".jpg", {ExifMarker(o)});
    StartOnFiles();
    for (int o = 1; o <= 8; ++o) {
        const std::string name = "o" + std::to_string(o) + ".jpg";
        const Rgb upright = Turned(Reference(name), o);
        ASSERT_GT(upright.width, 0);
        for (const auto& [path, picture] : EveryPath(name.c_str()))
            EXPECT_TRUE(picture == upright) << name << ", " << path;
        Load(name.c_str(), true);
        WaitForDecode();
        const std::string size =
            "Size: " + std::to_string(upright.width) + " X " + std::to_string(upright.height);
        EXPECT_NE(Title().find(size), std::string::npos) << Title();
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(RecordedJpeg, ProfilesConvertAsLittleCmsConvertsThem) {
    const std::string adobe = AdobeRgbProfile();
    std::vector<std::pair<int, std::string>> reversed = IccMarkers(adobe, 100);
    std::reverse(reversed.begin(), reversed.end());
    ASSERT_GT(reversed.size(), 2u);
    WriteJpeg("adobe.jpg", IccMarkers(adobe));
    WriteJpeg("p3.jpg", IccMarkers(DisplayP3Profile()));
    WriteJpeg("chunks.jpg", reversed);
    StartOnFiles();
    const std::pair<const char*, std::string> cases[] = {
        {"adobe.jpg", adobe}, {"p3.jpg", DisplayP3Profile()}, {"chunks.jpg", adobe}};
    for (const auto& [name, profile] : cases) {
        const Rgb reference = Reference(name);
        const Rgb converted = Converted(reference, profile);
        ASSERT_FALSE(converted == reference) << name;
        for (const auto& [path, picture] : EveryPath(name))
            EXPECT_TRUE(picture == converted) << name << ", " << path;
    }
}

// A profile the picture cannot be converted by, and Exif blocks that lie, leave the picture as
// stored; so do both options turned off.
TEST_F(RecordedJpeg, DamagedRecordsAndOptionsTurnedOffLeaveThePictureAsStored) {
    const std::string adobe = AdobeRgbProfile();
    std::vector<std::pair<int, std::string>> missing = IccMarkers(adobe, 100);
    missing.erase(missing.begin() + 1);
    std::vector<std::pair<int, std::string>> twice = IccMarkers(adobe, 100);
    twice[1] = twice[0];
    std::string garbage = adobe;
    std::fill(garbage.begin() + 20, garbage.end(), '\xA5');
    std::pair<int, std::string> farExif = ExifMarker(6);
    farExif.second.replace(10, 4, std::string("\xF0\xFF\xFF\x7F", 4));
    const std::vector<std::pair<const char*, std::vector<std::pair<int, std::string>>>> cases = {
        {"cut.jpg", IccMarkers(adobe.substr(0, 100))},
        {"missing.jpg", missing},
        {"twice.jpg", twice},
        {"garbage.jpg", IccMarkers(garbage)},
        {"srgb.jpg", IccMarkers(SrgbProfile())},
        {"far-exif.jpg", {farExif}},
        {"off.jpg", {ExifMarker(6), IccMarkers(adobe)[0]}},
    };
    for (const auto& [name, markers] : cases)
        WriteJpeg(name, markers);
    StartOnFiles();
    for (const auto& [name, markers] : cases) {
        if (std::string(name) == "off.jpg")
            Opts.TurnAsRecorded = Opts.ProfileColours = 0;
        const Rgb stored = Reference(name);
        for (const auto& [path, picture] : EveryPath(name))
            EXPECT_TRUE(picture == stored) << name << ", " << path;
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// The reader on bytes hands on what the file records and applies none of it.
TEST_F(RecordedJpeg, TheReaderOnBytesHandsTheRecordsOn) {
    const std::string adobe = AdobeRgbProfile();
    std::vector<std::pair<int, std::string>> markers = IccMarkers(adobe, 100);
    markers.insert(markers.begin(), ExifMarker(6));
    CompressOptions options;
    options.markers = markers;
    const std::string file = Compress(MakeSamples(13, 7, 3), options);
    ByteSource bytes;
    bytes.OpenBytes({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    MemoryPicture picture;
    const ReadResult result = ReadJpegPicture(bytes, picture);
    EXPECT_EQ(result.orientation, 6);
    EXPECT_EQ(std::string(result.colourProfile.begin(), result.colourProfile.end()), adobe);
    EXPECT_EQ(picture.Header().biWidth, 13);
}

} // namespace

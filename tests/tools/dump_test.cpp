// ruvimo-dump run as a program on files the tests make: a picture written exactly, and for
// every file it cannot show an exit status of 1, one line on stderr with the true reason,
// and no output file.
#include "tests/decode/jpeg_fixture.h"
#include "tests/driver/sandbox.h"
#include "tests/e2e/child_process.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

using jpeg_test::Compress;
using jpeg_test::MakeSamples;

// Every test gets its own sandbox, and both the inputs and out.ppm live directly under its root,
// so a bare name is enough to refer to a file.
class Dump : public testing::Test {
  protected:
    std::string Host(const std::string& name) { return sandbox.Root() + "/" + name; }
    void Write(const std::string& name, const std::string& bytes) {
        testdrv::Sandbox::WriteFile(Host(name), bytes);
    }
    // The output path is the same for each call, so a test that calls this repeatedly sees
    // whatever an earlier run left there.
    e2e::RunResult Run(const std::string& name) {
        return e2e::Run({RUVIMO_DUMP, Host(name), Host("out.ppm")});
    }
    testdrv::Sandbox sandbox;
};

// A JPEG file's SOF0 header with its height and width changed.
std::string Resized(std::string jpeg, int width, int height) {
    // After the two marker bytes come a two-byte length and one precision byte, so the height
    // starts at offset 5 and the width at 7, both high byte first: 65000 is stored as FD E8. The
    // input must hold a baseline frame header.
    const std::size_t sof = jpeg.find("\xFF\xC0");
    jpeg[sof + 5] = static_cast<char>(height >> 8);
    jpeg[sof + 6] = static_cast<char>(height);
    jpeg[sof + 7] = static_cast<char>(width >> 8);
    jpeg[sof + 8] = static_cast<char>(width);
    return jpeg;
}

TEST_F(Dump, APictureIsWrittenAsTheLibraryDecodesIt) {
    Write("pic.jpg", Compress(MakeSamples(7, 5, 3)));
    const e2e::RunResult result = Run("pic.jpg");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The comparison below is byte for byte, so djpeg has to use the fast DCT and plain chroma
    // upsampling; other settings could give slightly different samples.
    const jpeg_test::Rgb reference = jpeg_test::Djpeg(Host("pic.jpg"), "-dct fast -nosmooth");
    ASSERT_EQ(reference.width, 7);
    std::string expected = "P6\n7 5\n255\n";
    expected.append(reference.data.begin(), reference.data.end());
    EXPECT_EQ(testdrv::Sandbox::ReadFile(Host("out.ppm")), expected);
}

// Empty bytes mean that nothing is written: the path stays missing, or is the folder or fifo the
// test creates itself.
struct Refusal {
    const char* name;
    std::string bytes; // written as a plain file, unless the name says otherwise
    const char* reason;
};

// A cursor file's header and its directory of one 32 x 32 entry, the image right after it.
std::string Cursor() {
    const char bytes[] = {0, 0, 2, 0, 1, 0, 32, 32, 0, 0, 5, 0, 7, 0, 0x30, 1, 0, 0, 22, 0, 0, 0};
    return std::string(bytes, sizeof bytes) + std::string(40, '\0');
}

// The reason says what was found in the file, not what a reader's message box says.
TEST_F(Dump, AFileThatShowsNoPictureGivesItsReasonInOneLine) {
    const std::string jpeg = Compress(MakeSamples(4, 4, 3));
    const Refusal cases[] = {
        {"missing.jpg", "", "no such file"},
        {"folder", "", "not a regular file"},
        {"fifo", "", "not a regular file"},
        {"notes.txt", "hello", "not a picture the program reads (its first bytes match no kind)"},
        {"empty.jpg", "\xFF\xD8", "JPEG datastream contains no image"},
        {"huge.jpg", Resized(jpeg, 65000, 65000),
         "the picture's 65000 x 65000 pixels are more than the display surface holds"},
        {"icons.ico", std::string("\0\0\1\0", 4),
         "an icon file without icons, or a colour-mapped Targa file, which this program does "
         "not read"},
        {"mapped.tga", std::string("\0\0\1\0\0\2\0\30\0\0\0\0\2\0\1\0\10\40", 18),
         "an icon file without icons, or a colour-mapped Targa file, which this program does "
         "not read"},
        {"noicons.exe", "MZ", "a program file without icons"},
        {"arrow.cur", Cursor(), "a cursor file, which this program does not read"},
        {"notes.bmp", "BMi is a text file that starts with BM\n",
         "not a BMP picture: its header size is 1701603686 bytes"},
        {"flat.gif", std::string("GIF89a\4\0\0\0\0\0\0,\0\0\0\0\4\0\0\0\0", 23),
         "a GIF picture of height 0"},
        {"song.mid", "MThd", "a kind of picture the program has no reader for"},
    };
    ASSERT_EQ(mkdir(Host("folder").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo(Host("fifo").c_str(), 0600), 0);
    for (const Refusal& c : cases) {
        if (!c.bytes.empty())
            Write(c.name, c.bytes);
        const e2e::RunResult result = Run(c.name);
        EXPECT_EQ(result.status, 1) << c.name;
        EXPECT_EQ(result.err, "ruvimo-dump: " + Host(c.name) + ": " + c.reason + "\n");
        EXPECT_FALSE(std::filesystem::exists(Host("out.ppm"))) << c.name;
    }
}

TEST_F(Dump, AnOutputThatCannotBeWrittenIsReportedAndLeftAbsent) {
    Write("pic.jpg", Compress(MakeSamples(4, 4, 3)));
    const std::string out = Host("no-such-folder/out.ppm");
    const e2e::RunResult result = e2e::Run({RUVIMO_DUMP, Host("pic.jpg"), out});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "ruvimo-dump: cannot write " + out + "\n");
}

} // namespace

/*
 * Runs ExtractIconA end to end on icon and PE files written to a temporary directory. Its one
 * return value carries several meanings, which the tests keep apart: a count when asked with
 * kCount, an icon handle, 1 for a file that offers no icons, and null for an icon that is out of
 * range or does not decode. Real icons go through TakeTopLeft, which reads a pixel and destroys
 * the handle; counts and the 1 go through Value.
 */
#include "icon_test_files.h"

#include "platform/gdi/gdi_bridge.h"
#include "platform/win_gdi.h"
#include "platform/win_shell.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using icon_test::ByteVector;
using icon_test::ProgramPath;

// As an index, 0xFFFFFFFF asks ExtractIconA for the number of icons instead of an icon.
constexpr UINT kCount = static_cast<UINT>(-1);

// Turns the handle into a number, since a count or the answer 1 comes back in the HICON itself and
// must not be used as an icon.
std::uintptr_t Value(HICON icon) {
    return reinterpret_cast<std::uintptr_t>(icon);
}

// A fresh directory for one test's files, removed afterwards.
class IconExtract : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ruvimo-icon-XXXXXX");
        // mkdtemp replaces the trailing X characters in place, so it needs the string's own
        // writable buffer; dir_ takes the finished name only after success.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Creates the file or overwrites one of the same name. The temporary stream is closed at the
    // end of its statement, so the bytes are written out before the path is returned. The result
    // is a host path, which callers pass through ProgramPath.
    std::string Write(const std::string& name, const ByteVector& bytes) {
        std::string path = dir_ / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // Names a file without creating it, for missing files and for those a test makes by other
    // means.
    std::string Path(const std::string& name) const { return dir_ / name; }

  private:
    std::filesystem::path dir_;
};

// The icon's top-left pixel, destroying the icon; 0 when there is no icon.
std::uint32_t TakeTopLeft(HICON icon, int* width = nullptr) {
    int w = 0, h = 0;
    std::vector<std::uint32_t> argb;
    // On failure the handle is not destroyed and width keeps its old value. The solid test images
    // are opaque, with 0xFF on top, so 0 cannot be mistaken for one of their pixels.
    if (!platform::IconImage(icon, &w, &h, &argb))
        return 0;
    DestroyIcon(icon);
    if (width)
        *width = w;
    return argb[0];
}

TEST_F(IconExtract, ExecutableWithSevenIcons) {
    for (bool pe64 : {false, true}) {
        SCOPED_TRACE(pe64 ? "PE32+" : "PE32");
        const std::string path = Write(pe64 ? "seven64.dll" : "seven.exe",
                                       icon_test::WritePe(icon_test::SolidGroups(7), pe64));
        // Seven icons have indexes 0 to 6. Index 2, for example, must show 0xFF000000 | (0x102030
        // + 0x222222) = 0xFF324252.
        EXPECT_EQ(Value(ExtractIconA(nullptr, ProgramPath(path).c_str(), kCount)), 7u);
        for (UINT i = 0; i < 7; ++i)
            EXPECT_EQ(TakeTopLeft(ExtractIconA(nullptr, ProgramPath(path).c_str(), i)),
                      0xFF000000 | icon_test::ColorOf(static_cast<int>(i)))
                << i;
        // Past the last icon the answer is null, not 1, because the file does hold icons.
        EXPECT_EQ(ExtractIconA(nullptr, ProgramPath(path).c_str(), 7), nullptr);
        EXPECT_EQ(ExtractIconA(nullptr, ProgramPath(path).c_str(), 1000000), nullptr);
    }
}

TEST_F(IconExtract, IconFileHoldsOneIconMadeFromItsBestImage) {
    const std::string path =
        Write("a.ico", icon_test::WriteIco({icon_test::SolidDib(16, 16, 0x111111),
                                            icon_test::SolidDib(32, 32, 0x222222),
                                            icon_test::SolidDib(48, 48, 0x333333)}));
    // The three images are sizes of one icon, so the count is 1 and index 1 is already out of
    // range. The 32 x 32 image is expected, neither the first nor the largest.
    EXPECT_EQ(Value(ExtractIconA(nullptr, ProgramPath(path).c_str(), kCount)), 1u);
    int width = 0;
    EXPECT_EQ(TakeTopLeft(ExtractIconA(nullptr, ProgramPath(path).c_str(), 0), &width),
              0xFF222222u);
    EXPECT_EQ(width, 32);
    EXPECT_EQ(ExtractIconA(nullptr, ProgramPath(path).c_str(), 1), nullptr);
}

TEST_F(IconExtract, FilesWithoutIconsAnswerOneAndCountZero) {
    ByteVector noGroups = icon_test::WritePe({});
    ByteVector emptyIco = icon_test::WriteIco({});
    ByteVector text = {'h', 'e', 'l', 'l', 'o'};
    const std::string paths[] = {Write("none.exe", noGroups), Write("empty.ico", emptyIco),
                                 Write("text.exe", text),     Write("zero.ico", {}),
                                 Path("missing.ico"),         std::string()};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Value(ExtractIconA(nullptr, ProgramPath(path).c_str(), 0)), 1u);
        EXPECT_EQ(Value(ExtractIconA(nullptr, ProgramPath(path).c_str(), 3)), 1u);
        // The count 0 is the same value as a null handle. Asking for an icon from the same file
        // gives 1 instead, whatever the index.
        EXPECT_EQ(ExtractIconA(nullptr, ProgramPath(path).c_str(), kCount), nullptr);
    }
    EXPECT_EQ(Value(ExtractIconA(nullptr, nullptr, 0)), 1u);
}

TEST_F(IconExtract, IconThatDoesNotDecodeIsNull) {
    ByteVector broken = icon_test::SolidDib(32, 32, 0);
    broken.resize(broken.size() - 1); // the mask cut short
    const std::string ico = Write("broken.ico", icon_test::WriteIco({broken}));
    // The count comes from the file's structure, so an icon that cannot be decoded is still
    // counted; only extracting it gives null.
    EXPECT_EQ(Value(ExtractIconA(nullptr, ProgramPath(ico).c_str(), kCount)), 1u);
    EXPECT_EQ(ExtractIconA(nullptr, ProgramPath(ico).c_str(), 0), nullptr);
    const std::string exe = Write("broken.exe", icon_test::WritePe({{"", 1, {broken}}}));
    EXPECT_EQ(ExtractIconA(nullptr, ProgramPath(exe).c_str(), 0), nullptr);
}

// Neither a FIFO (whose open or read would block) nor a directory nor an over-long file is read.
TEST_F(IconExtract, OnlyRegularFilesOfBoundedSizeAreRead) {
    const std::string fifo = Path("pipe.ico");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(Value(ExtractIconA(nullptr, ProgramPath(fifo).c_str(), 0)), 1u);
    const std::string dir = Path("folder.ico");
    std::filesystem::create_directory(dir);
    EXPECT_EQ(Value(ExtractIconA(nullptr, ProgramPath(dir).c_str(), 0)), 1u);

    // A valid icon file padded (sparsely) to just over 64 MiB.
    const std::string big = Write("big.ico", icon_test::WriteIco({icon_test::SolidDib(8, 8, 0)}));
    // truncate lengthens the file with zeros, so the icon at its start stays valid and only the
    // length can cause the refusal. The limit is inclusive: 67108865 bytes are refused, 67108864
    // are read.
    ASSERT_EQ(truncate(big.c_str(), (off_t{64} << 20) + 1), 0);
    EXPECT_EQ(Value(ExtractIconA(nullptr, ProgramPath(big).c_str(), 0)), 1u);
    ASSERT_EQ(truncate(big.c_str(), off_t{64} << 20), 0);
    EXPECT_EQ(TakeTopLeft(ExtractIconA(nullptr, ProgramPath(big).c_str(), 0)), 0xFF000000u);
}

// The last file read is kept between calls; a changed or replaced file must be read again.
TEST_F(IconExtract, ChangedFileIsReadAgain) {
    const std::string path =
        Write("changing.ico", icon_test::WriteIco({icon_test::SolidDib(8, 8, 0xAA0000)}));
    EXPECT_EQ(TakeTopLeft(ExtractIconA(nullptr, ProgramPath(path).c_str(), 0)), 0xFFAA0000u);
    // Same path, but the length grows from 286 to 894 bytes.
    Write("changing.ico", icon_test::WriteIco({icon_test::SolidDib(16, 16, 0x00BB00)}));
    EXPECT_EQ(TakeTopLeft(ExtractIconA(nullptr, ProgramPath(path).c_str(), 0)), 0xFF00BB00u);
    const std::string other =
        Write("other.ico", icon_test::WriteIco({icon_test::SolidDib(16, 16, 0x0000CC)}));
    // The replacement is also 894 bytes long, so comparing path and length alone would miss it and
    // return the old green icon.
    ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);
    EXPECT_EQ(TakeTopLeft(ExtractIconA(nullptr, ProgramPath(path).c_str(), 0)), 0xFF0000CCu);
    // Once the file is gone, the contents kept from the last read must not answer for it.
    std::filesystem::remove(path);
    EXPECT_EQ(Value(ExtractIconA(nullptr, ProgramPath(path).c_str(), 0)), 1u);
}

} // namespace

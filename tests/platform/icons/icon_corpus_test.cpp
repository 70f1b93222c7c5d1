// Icons of third-party files: icon files from other encoders and test suites, and hand-made
// PE files, good and malformed.
#include "icon_test_files.h"
#include "platform/gdi/gdi_bridge.h"
#include "platform/icons/icon_choose.h"
#include "platform/icons/icon_ico_file.h"
#include "platform/icons/icon_image_decode.h"
#include "platform/icons/icon_pe_resources.h"
#include "platform/png_backend.h"
#include "platform/win_gdi.h"
#include "platform/win_shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using icon_test::ProgramPath;

// As an index, -1 asks ExtractIconA for the number of icons, which it returns in place of a
// handle. The tests therefore cast the result to an integer.
constexpr UINT kCount = static_cast<UINT>(-1);

std::string Corpus(const std::string& relative) {
    return std::string(RUVIMO_CORPUS_DIR) + "/" + relative;
}

// GTEST_SKIP returns from the function it stands in, so the macro has to be used directly in a
// test body; in a helper it would leave the test running. RUVIMO_CORPUS_DIR must be a string
// literal, as it is joined to the message.
#define SKIP_WITHOUT_CORPUS()                                                                      \
    if (!std::filesystem::is_directory(RUVIMO_CORPUS_DIR))                                         \
    GTEST_SKIP() << "no picture corpus at " RUVIMO_CORPUS_DIR

// A file that cannot be opened gives an empty vector and no error, so a wrong path shows up later,
// as a failed parse.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Pixels as 0xAARRGGBB, row after row from the top, width * height of them.
struct Icon {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};

// The image icon 0 of path is made from, at the size the file holds it; false when there is
// none. ExtractIconA brings it to the drawing size, which IconsComeAtTheDrawingSize checks.
bool Extract(const std::string& path, Icon* out) {
    // bytes is a view of file, and the images cut from it are views too, so file has to live to
    // the end of the function. The pixels handed out are separate.
    const std::vector<std::uint8_t> file = ReadFile(path);
    const platform::checked::Bytes bytes(file);
    std::vector<platform::checked::Bytes> images;
    platform::icon::PeIconGroups groups;
    // Tries the icon file format first and PE second. A PE file without icons parses well and has
    // a count of 0, so the count needs its own check.
    if (!platform::icon::ParseIcoFile(bytes, &images)) {
        if (!platform::icon::ParsePeIconGroups(bytes, &groups) || groups.count == 0)
            return false;
        images = platform::icon::PeGroupImages(groups, 0);
    }
    platform::checked::Bytes image;
    platform::icon::IconImageInfo info;
    platform::icon::IconPixels pixels;
    // If the picked image does not decode, no other image of the icon is tried, and the answer is
    // false.
    if (!platform::icon::PickIconImage(images, &image, &info) ||
        !platform::icon::DecodeIconImage(image, info, &pixels))
        return false;
    *out = {pixels.width, pixels.height, pixels.argb};
    return true;
}

// Pixels agree when their alpha does and, where they are not fully transparent, their colour.
void ExpectSamePixels(const Icon& icon, const Icon& expected) {
    // The sizes are settled first because the loop indexes both pixel arrays with one counter. A
    // failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(icon.width, expected.width);
    ASSERT_EQ(icon.height, expected.height);
    int differences = 0;
    for (std::size_t i = 0; i < icon.argb.size(); ++i) {
        const std::uint32_t a = icon.argb[i], e = expected.argb[i];
        // 0x00FFFFFF and 0x00000000 agree, as neither can be seen, but 0x80FF0000 and 0x80FE0000
        // do not.
        const bool same = (a >> 24) == (e >> 24) && ((a >> 24) == 0 || a == e);
        // The count goes up for differing pixels alone, since && skips the increment when they
        // agree. The first five are described, the rest just counted.
        if (!same && differences++ < 5)
            ADD_FAILURE() << "pixel " << i % icon.width << "," << i / icon.width << ": " << std::hex
                          << a << " expected " << e;
    }
    EXPECT_EQ(differences, 0);
}

TEST(IconCorpus, IconFilesMatchTheirReferenceRenderings) {
    SKIP_WITHOUT_CORPUS();
    const char* names[] = {
        "bmp-24bpp-mask", "bmp-32bpp-alpha", "lenient-bpp", "png-32bpp-alpha",
        "png_l8",         "png_rgb8",        "smile",       "two-entry-order-test"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Icon icon, reference;
        ASSERT_TRUE(Extract(Corpus("ico/image-rs/images/ico/images/") + name + ".ico", &icon));
        // The reference is a PNG with the same name plus ".png", decoded to the same pixel layout.
        const auto png = ReadFile(Corpus("ico/image-rs/reference/ico/images/") + name + ".ico.png");
        ASSERT_TRUE(platform::DecodePng(png.data(), png.size(), &reference.width, &reference.height,
                                        &reference.argb));
        ExpectSamePixels(icon, reference);
    }
}

TEST(IconCorpus, GoodIconFilesGiveTheImageClosestToThirtyTwo) {
    SKIP_WITHOUT_CORPUS();
    struct Case {
        const char* file;
        int width, height;
    };
    const Case cases[] = {
        {"image-rs/images/ico/images/multiple_entries_with_different_bit_depth.ico", 32, 32},
        {"image-rs/images/ico/images/bmp-32bpp-conflicting-and-mask.ico", 16, 16},
        {"image-rs/images/ico/images/bmp_v5_with_icc.ico", 127, 64},
        {"image-rs/images/ico/images/truncated_mask_32bpp.ico", 64, 64},
        {"corkami/mini_ico.ico", 13, 7},
        {"generated-im/im_rose_multi.ico", 32, 32},
        {"generated-im/im_wizard_256_png.ico", 48, 48},
        {"pillow/pillow.ico", 32, 32},
        {"pillow/python.ico", 32, 32},
        {"pillow/hopper.ico", 16, 16},
        {"pillow/hopper_256x256.ico", 256, 256},
        {"pillow/hopper_draw.ico", 16, 16},
        {"pillow/hopper_mask.ico", 16, 16},
        {"pillow/black_and_white.ico", 16, 16},
        {"pillow/hopper_unexpected.ico", 16, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = Corpus(std::string("ico/") + c.file);
        // Several images in an icon file are sizes of a single icon, so the count is 1 even for
        // the files with many, and index 1 further down finds nothing.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(
                      ExtractIconA(nullptr, ProgramPath(path).c_str(), kCount)),
                  1u);
        Icon icon;
        ASSERT_TRUE(Extract(path, &icon));
        EXPECT_EQ(icon.width, c.width);
        EXPECT_EQ(icon.height, c.height);
        EXPECT_EQ(ExtractIconA(nullptr, ProgramPath(path).c_str(), 1), nullptr);
    }
}

TEST(IconCorpus, IconsComeAtTheDrawingSize) {
    SKIP_WITHOUT_CORPUS();
    // By the sizes the other tests expect, these icons are stored at 16 x 16, 256 x 256, 127 x 64
    // and 64 x 64, so enlarging, reducing and a shape that is not square are all covered.
    for (const char* file :
         {"ico/pillow/hopper.ico", "ico/pillow/hopper_256x256.ico",
          "ico/image-rs/images/ico/images/bmp_v5_with_icc.ico", "exe/corkami/resource_icon.exe"}) {
        SCOPED_TRACE(file);
        HICON icon = ExtractIconA(nullptr, ProgramPath(Corpus(file)).c_str(), 0);
        // 0 and 1 are both answers without an icon, so a real handle has to be greater than 1.
        ASSERT_GT(reinterpret_cast<std::uintptr_t>(icon), 1u);
        Icon drawn;
        ASSERT_TRUE(platform::IconImage(icon, &drawn.width, &drawn.height, &drawn.argb));
        // The pixels are already in drawn, so the handle can go before they are checked.
        DestroyIcon(icon);
        EXPECT_EQ(drawn.width, 32);
        EXPECT_EQ(drawn.height, 32);
    }
}

TEST(IconCorpus, BadIconFilesFailCleanly) {
    SKIP_WITHOUT_CORPUS();
    struct Case {
        const char* file;
        std::uintptr_t answer; // 0: the icon does not decode; 1: no icons in the file
    };
    // The two failures are kept apart: 0 means the file lists an icon that cannot be decoded, 1
    // that it offers no icon at all. The cursor files belong to the second kind.
    const Case cases[] = {
        {"image-rs/bad/ico/Bad_smile-incorrect-image-length.ico", 0},
        {"image-rs/regression/ico/crash-981fee302fe0fc543ee48292cc3d6ace7e97e633.ico", 1},
        {"image-rs/regression/ico/oom-0d0085eb7f66ea55d9119206235cd29e089b9140.ico", 0},
        {"image-rs/regression/ico/oom-ff076e7064c13ec1f8e2c5bbbfb7a77a08db2361.ico", 1},
        {"pillow/decompression_bomb.ico", 0},
        {"pillow/deerstalker.cur", 1},
        {"pillow/no_cursors.cur", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = Corpus(std::string("ico/") + c.file);
        EXPECT_EQ(
            reinterpret_cast<std::uintptr_t>(ExtractIconA(nullptr, ProgramPath(path).c_str(), 0)),
            c.answer);
    }
}

// The icon of resource_icon.exe, read straight from the file: its one RT_ICON resource is a
// 64 x 64 8-bit DIB at file offset 0x400 (header 40 bytes, 256 colours, rows, then the mask).
Icon IconFromFileBytes(const std::vector<std::uint8_t>& file) {
    // The parts follow one another: the colour table is at 1024 + 40 = 1064, the rows begin after
    // its 256 * 4 bytes at 2088, and the mask after 64 * 64 more at 6184.
    constexpr std::size_t kImage = 0x400, kTable = kImage + 40, kRows = kTable + 1024,
                          kMask = kRows + 64 * 64;
    Icon icon{64, 64, std::vector<std::uint32_t>(64 * 64)};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // DIB rows are stored from the bottom up, so picture row 0 is stored row 63, at 2088 +
            // 63 * 64 = 6120. At 64 bytes a row needs no padding. at() throws if the file is
            // shorter than expected.
            const std::size_t index = file.at(kRows + (63 - y) * 64 + x);
            // A colour table entry is blue, green, red and a spare byte, hence c[2] for red below.
            const std::uint8_t* c = &file.at(kTable + index * 4);
            // The mask has one bit for a pixel, 8 bytes for a row, leftmost pixel in the highest
            // bit. For x = 10 that is byte 1 shifted right by 5. A set bit means transparent.
            const bool clear = (file.at(kMask + (63 - y) * 8 + x / 8) >> (7 - x % 8)) & 1;
            icon.argb[y * 64 + x] = clear ? 0 : 0xFF000000 | (c[2] << 16) | (c[1] << 8) | c[0];
        }
    return icon;
}

TEST(IconCorpus, ExecutableWithAnIconResource) {
    SKIP_WITHOUT_CORPUS();
    const std::string path = Corpus("exe/corkami/resource_icon.exe");
    EXPECT_EQ(
        reinterpret_cast<std::uintptr_t>(ExtractIconA(nullptr, ProgramPath(path).c_str(), kCount)),
        1u);
    Icon icon;
    ASSERT_TRUE(Extract(path, &icon));
    // Compares two separate readings of one file: through the resource tree and the decoder, and
    // from fixed offsets.
    ExpectSamePixels(icon, IconFromFileBytes(ReadFile(path)));
    EXPECT_EQ(ExtractIconA(nullptr, ProgramPath(path).c_str(), 1), nullptr);
}

TEST(IconCorpus, ExecutablesWithoutIconsOrMalformedAnswerOne) {
    SKIP_WITHOUT_CORPUS();
    const char* files[] = {
        "compiled.exe",        "d_resource-ld.exe", "d_resource.dll",    "dosZMXP.exe",
        "exe2pe.exe",          "gui.exe",           "mini.exe",          "mini_mini.exe",
        "mini_pe32.exe",       "mini_pe64.exe",     "namedresource.exe", "normal.exe",
        "normal64.exe",        "reshdr.exe",        "resource.exe",      "resource2.exe",
        "resource_string.exe", "resourceloop.exe",  "tiny.exe",          "tinygui.exe"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const std::string path = Corpus(std::string("exe/corkami/") + file);
        // Tells a misspelt or absent file apart from one that is there but has no icon.
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(
            reinterpret_cast<std::uintptr_t>(ExtractIconA(nullptr, ProgramPath(path).c_str(), 0)),
            1u);
        // Asked for the number of icons, the same file answers 0, which arrives as a null handle;
        // the 1 above belongs to a request for an icon.
        EXPECT_EQ(ExtractIconA(nullptr, ProgramPath(path).c_str(), kCount), nullptr);
    }
}

// The DLL with 65535 announced sections and the 64-bit files are read through their own
// headers: each is a PE file, and the DLL's resource tree (one type, 789) is found.
TEST(IconCorpus, DllAndSixtyFourBitHeadersAreRead) {
    SKIP_WITHOUT_CORPUS();
    for (const char* file : {"normal64.exe", "mini_pe64.exe"}) {
        SCOPED_TRACE(file);
        const auto bytes = ReadFile(Corpus(std::string("exe/corkami/") + file));
        platform::icon::PeImage image;
        ASSERT_TRUE(platform::icon::ParsePeImage(bytes, &image));
        // The exact header size and section address show that the fields were found at their
        // 64-bit positions, not just that parsing succeeded.
        EXPECT_EQ(image.headersSize, 0x170u);
        ASSERT_EQ(image.sections.size(), 1u);
        EXPECT_EQ(image.sections[0].rva, 0x1000u);
    }
    const auto dll = ReadFile(Corpus("exe/corkami/d_resource.dll"));
    platform::icon::PeIconGroups groups;
    ASSERT_TRUE(platform::icon::ParsePeIconGroups(dll, &groups));
    EXPECT_EQ(groups.image.resourceRva, 0x1000u);
    // A resource directory starts with 16 bytes, and its first entry takes 8 more, so 24 are
    // needed before the entry can be read.
    ASSERT_GE(groups.tree.size(), 24u);
    // The type number is stored low byte first: 0x15 + (0x03 << 8) = 21 + 768 = 789.
    EXPECT_EQ(groups.tree[16] | (groups.tree[17] << 8), 789); // the root's one entry
    // Type 789 is not an icon group, so parsing succeeds with no groups. This is the case that
    // makes Extract check the count.
    EXPECT_EQ(groups.count, 0u);
}

} // namespace

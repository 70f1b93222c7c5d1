/*
 * Checks how ParseIcoFile splits an icon file into its images. A bad header or an impossible count
 * refuses the whole file, while a bad entry only drops its own image. The results are views into
 * the file's buffer, so that buffer must outlive them.
 */
#include "icon_test_files.h"

#include "platform/icons/icon_ico_file.h"

#include <gtest/gtest.h>

namespace {

using icon_test::ByteVector;
using platform::checked::Bytes;
using platform::icon::ParseIcoFile;

// Entry i of the directory: its byte count sits at 6 + 16 i + 8, its offset at + 12.
std::size_t SizeField(int entry) {
    // Entry 1 has its size at 6 + 16 + 8 = 30 and its offset at 34.
    return 6 + 16 * static_cast<std::size_t>(entry) + 8;
}

TEST(IconIcoFile, ImagesInDirectoryOrder) {
    const ByteVector a = icon_test::SolidDib(16, 16, 1), b = icon_test::SolidDib(32, 32, 2);
    const ByteVector file = icon_test::WriteIco({a, b});
    std::vector<Bytes> images;
    ASSERT_TRUE(ParseIcoFile(file, &images));
    ASSERT_EQ(images.size(), 2u);
    // Comparing addresses shows that nothing is copied: the data starts after the 6-byte header
    // and two 16-byte entries, at 38, and the second image follows 872 bytes later.
    EXPECT_EQ(images[0].data(), file.data() + 6 + 32);
    EXPECT_EQ(images[0].size(), a.size());
    EXPECT_EQ(images[1].data(), file.data() + 6 + 32 + a.size());
    EXPECT_EQ(images[1].size(), b.size());
}

TEST(IconIcoFile, DirectoryAndEntriesAreChecked) {
    struct Case {
        const char* what;
        std::function<void(ByteVector&)> change;
        bool isIcoFile;
        std::size_t images;
    };
    // A count of 0xFFFF would need a directory of 6 + 16 * 65535 = 1048566 bytes, far more than
    // this file has. Where one image is expected, the other entry is intact and must survive its
    // bad neighbour.
    const Case cases[] = {
        {"count 0", [](ByteVector& f) { f.resize(6), f[4] = 0; }, true, 0},
        {"a count the directory cannot hold", [](ByteVector& f) { f[4] = f[5] = 0xFF; }, false, 0},
        {"reserved not 0", [](ByteVector& f) { f[0] = 1; }, false, 0},
        {"a cursor file (type 2)", [](ByteVector& f) { f[2] = 2; }, false, 0},
        {"shorter than the header", [](ByteVector& f) { f.resize(5); }, false, 0},
        {"an entry reaching past the end",
         [](ByteVector& f) { icon_test::Poke32(f, SizeField(1), 1 << 20); }, true, 1},
        {"an entry starting past the end",
         [](ByteVector& f) { icon_test::Poke32(f, SizeField(0) + 4, 1 << 20); }, true, 1},
        {"offset + size wrapping 32 bits",
         [](ByteVector& f) {
             // 0xFFFFFFF0 + 0x20 wraps to 0x10 in 32 bits, which would pass a plain comparison
             // with the file's length.
             icon_test::Poke32(f, SizeField(0), 0x20);
             icon_test::Poke32(f, SizeField(0) + 4, 0xFFFFFFF0);
         },
         true, 1},
        {"the file cut inside the last image", [](ByteVector& f) { f.pop_back(); }, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ByteVector file =
            icon_test::WriteIco({icon_test::SolidDib(16, 16, 1), icon_test::SolidDib(8, 8, 2)});
        c.change(file);
        std::vector<Bytes> images;
        ASSERT_EQ(ParseIcoFile(file, &images), c.isIcoFile);
        if (c.isIcoFile) {
            EXPECT_EQ(images.size(), c.images);
        }
    }
}

} // namespace

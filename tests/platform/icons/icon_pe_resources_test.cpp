/*
 * Checks the path from a PE file to its icon images: ParsePeIconGroups finds the icon groups, then
 * PeGroupImages resolves one group to byte ranges inside the file. The tests decode those ranges
 * and recognise each image by its colour, which proves that the right data was found.
 * PeGroupImages is given only the groups, so the file's buffer must stay alive while they are in
 * use. The last test damages the resource section field by field and cuts the file at each length,
 * requiring only that no range leaves the buffer.
 */
#include "icon_test_files.h"

#include "platform/icons/icon_dib_decode.h"
#include "platform/icons/icon_pe_resources.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using icon_test::ByteVector;
using icon_test::PeGroup;
using platform::checked::Bytes;
using platform::icon::PeGroupImages;
using platform::icon::PeIconGroups;

// The colour of the top-left pixel of image, or 0 when it does not decode.
std::uint32_t ColorOf(Bytes image) {
    // The mask drops the alpha byte so the result compares directly with the 0xRRGGBB the image
    // was made from. A black image gives 0 as well, so checks need another colour to prove
    // decoding.
    platform::icon::IconPixels pixels;
    return platform::icon::DecodeDibIcon(image, &pixels) ? pixels.argb[0] & 0xFFFFFF : 0;
}

// Where the GRPICONDIR of three images, the first 16 pixels wide, sits in file; 0 if nowhere.
std::size_t FindGroupData(const ByteVector& file) {
    // Little-endian words 0, 1 and 3 (reserved, type icon, image count), then the first entry's
    // width byte. Offset 0 can mean nowhere because the file itself starts with MZ.
    const std::uint8_t header[] = {0, 0, 1, 0, 3, 0, 16};
    const auto at = std::search(file.begin(), file.end(), std::begin(header), std::end(header));
    return at == file.end() ? 0 : static_cast<std::size_t>(at - file.begin());
}

// The end may equal the file's end, so a range that finishes on the last byte counts as inside.
bool Inside(Bytes part, const ByteVector& file) {
    return part.data() >= file.data() && part.data() + part.size() <= file.data() + file.size();
}

TEST(IconPeResources, SevenGroupsInBothHeaderLayouts) {
    for (bool pe64 : {false, true}) {
        SCOPED_TRACE(pe64 ? "PE32+" : "PE32");
        const ByteVector file = icon_test::WritePe(icon_test::SolidGroups(7), pe64);
        PeIconGroups groups;
        ASSERT_TRUE(platform::icon::ParsePeIconGroups(file, &groups));
        ASSERT_EQ(groups.count, 7u);
        for (int k = 0; k < 7; ++k) {
            const std::vector<Bytes> images = PeGroupImages(groups, k);
            ASSERT_EQ(images.size(), 1u) << k;
            EXPECT_EQ(ColorOf(images[0]), icon_test::ColorOf(k)) << k;
        }
        EXPECT_TRUE(PeGroupImages(groups, 7).empty());
    }
}

TEST(IconPeResources, NamedGroupsFirstThenIdsAsStored) {
    const ByteVector file = icon_test::WritePe({
        {"", 9, {icon_test::SolidDib(4, 4, 0x0000FF)}},
        {"LATER", 0, {icon_test::SolidDib(4, 4, 0x00FF00)}},
        {"FIRST", 0, {icon_test::SolidDib(4, 4, 0xFF0000)}},
        {"", 2, {icon_test::SolidDib(4, 4, 0xFFFFFF)}},
    });
    PeIconGroups groups;
    ASSERT_TRUE(platform::icon::ParsePeIconGroups(file, &groups));
    ASSERT_EQ(groups.count, 4u);
    // WritePe moves the named groups to the front but otherwise keeps the given order: LATER,
    // FIRST, 9, 2. Neither names nor IDs are sorted here, so a reader that sorted them would fail.
    const std::uint32_t expected[] = {0x00FF00, 0xFF0000, 0x0000FF, 0xFFFFFF};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(ColorOf(PeGroupImages(groups, i).at(0)), expected[i]) << i;
}

TEST(IconPeResources, GroupEntriesFindTheirIconsAndSkipMissingOnes) {
    ByteVector file = icon_test::WritePe(
        {{"",
          1,
          {icon_test::SolidDib(16, 16, 0x111111), icon_test::SolidDib(32, 32, 0x222222),
           icon_test::SolidDib(48, 48, 0x333333)}}});
    PeIconGroups groups;
    ASSERT_TRUE(platform::icon::ParsePeIconGroups(file, &groups));
    std::vector<Bytes> images = PeGroupImages(groups, 0);
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(ColorOf(images[1]), 0x222222u);
    EXPECT_EQ(ColorOf(images[2]), 0x333333u);

    // Rename the group's second entry to RT_ICON 77, which does not exist.
    const std::size_t group = FindGroupData(file);
    ASSERT_NE(group, 0u);
    // The group has a 6-byte header and 14-byte entries with the icon ID at offset 12, so the
    // second entry's ID is at 6 + 14 + 12 = 32. Only the low byte is written; the high byte is
    // already 0, which turns ID 2 into 77.
    file[group + 6 + 14 + 12] = 77;
    ASSERT_TRUE(platform::icon::ParsePeIconGroups(file, &groups));
    images = PeGroupImages(groups, 0);
    // The missing icon leaves no gap: the third image moves up to index 1.
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(ColorOf(images[1]), 0x333333u);
}

TEST(IconPeResources, HeadersThatAreNoPeOrHoldNoIcons) {
    // This is the PE32 layout, and the offsets below depend on it: signature at 0x40, section
    // count at 0x46, optional header at 0x58, data directories 96 bytes into that, with the
    // resource entry 16 bytes further on.
    const ByteVector good = icon_test::WritePe(icon_test::SolidGroups(2));
    struct Case {
        const char* what;
        std::function<void(ByteVector&)> change;
        bool isPe;
        std::size_t groups;
    };
    // Broken headers mean the file is no PE; a sound PE without reachable resources still parses,
    // with 0 groups. Resources are data directory 2, so announcing only two directories leaves
    // them out. A table of 65535 sections would take 2621400 bytes, more than the file has, yet
    // the one real section must still be used.
    const Case cases[] = {
        {"unchanged", [](ByteVector&) {}, true, 2},
        {"no MZ", [](ByteVector& f) { f[0] = 'Z'; }, false, 0},
        {"e_lfanew past the end", [](ByteVector& f) { icon_test::Poke32(f, 0x3C, 1u << 31); },
         false, 0},
        {"no PE signature", [](ByteVector& f) { f[0x41] = 'X'; }, false, 0},
        {"unknown optional header magic", [](ByteVector& f) { f[0x58] = 0x07; }, false, 0},
        {"no resource directory", [](ByteVector& f) { icon_test::Poke32(f, 0x58 + 96 + 16, 0); },
         true, 0},
        {"two data directories only", [](ByteVector& f) { icon_test::Poke32(f, 0x58 + 92, 2); },
         true, 0},
        {"65535 sections announced, one present", [](ByteVector& f) { f[0x46] = f[0x47] = 0xFF; },
         true, 2},
        {"resources outside every section",
         [](ByteVector& f) { icon_test::Poke32(f, 0x58 + 96 + 16, 0x9000); }, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ByteVector file = good;
        c.change(file);
        PeIconGroups groups;
        ASSERT_EQ(platform::icon::ParsePeIconGroups(file, &groups), c.isPe);
        if (c.isPe) {
            EXPECT_EQ(groups.count, c.groups);
        }
    }
}

TEST(IconPeResources, GroupsPastTheLimitAreNotCounted) {
    std::vector<PeGroup> stored;
    // Group k has colour k, so the colour 1023 found at index 1023 shows that the groups before
    // the limit keep their places.
    for (int k = 0; k < 1030; ++k)
        stored.push_back({"", static_cast<std::uint16_t>(k + 1), {icon_test::SolidDib(2, 2, k)}});
    const ByteVector file = icon_test::WritePe(stored);
    PeIconGroups groups;
    ASSERT_TRUE(platform::icon::ParsePeIconGroups(file, &groups));
    ASSERT_EQ(groups.count, platform::icon::kMaxIconGroups);
    EXPECT_EQ(ColorOf(PeGroupImages(groups, 1023).at(0)), 1023u);
    EXPECT_TRUE(PeGroupImages(groups, 1024).empty());
}

// Every image handed out lies inside the file, whatever a single field of the resource
// section says (including offsets that loop back to the root) and wherever the file ends.
void ExpectEveryImageInside(const ByteVector& file) {
    PeIconGroups groups;
    // Refusing the damaged file is a valid outcome; only accepted files have ranges to check.
    if (!platform::icon::ParsePeIconGroups(file, &groups))
        return;
    // The undamaged file has three groups, and no damaged field may make the reader report more. A
    // failed ASSERT leaves only this helper, so the calling loops go on to the next case.
    ASSERT_LE(groups.count, 3u);
    for (std::size_t i = 0; i < groups.count; ++i)
        for (Bytes image : PeGroupImages(groups, i))
            ASSERT_TRUE(Inside(image, file)) << i;
}

TEST(IconPeResources, CorruptedFieldsAndTruncationsStayInsideTheFile) {
    const ByteVector good = icon_test::WritePe(icon_test::SolidGroups(3));
    // In a directory entry the top bit marks a subdirectory and the rest is its offset: 0x80000000
    // points back to the root and 0x80000010 at the root's own entries. The other values try zero
    // and very large offsets, sizes and counts.
    for (std::size_t at = icon_test::kResourceFileOffset; at + 4 <= good.size(); at += 4)
        for (std::uint32_t value : {0u, 0xFFFFFFFFu, 0x80000000u, 0x7FFFFFF0u, 0x80000010u}) {
            // A fresh copy for each value, so that only one field is wrong at a time.
            ByteVector file = good;
            icon_test::Poke32(file, at, value);
            SCOPED_TRACE(testing::Message() << "offset " << at << " value " << value);
            ExpectEveryImageInside(file);
        }
    // These cuts start at length 0, so they also go through the headers, which the loop above
    // leaves intact.
    for (std::size_t size = 0; size < good.size(); ++size) {
        SCOPED_TRACE(testing::Message() << "cut at " << size);
        // A copy of exactly that length, so that reading past it is reading past the buffer.
        const ByteVector file(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        ExpectEveryImageInside(file);
    }
}

} // namespace

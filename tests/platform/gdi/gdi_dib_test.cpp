/*
 * Checks how DIB sections lay out, bound and convert their pixels. The tests write bytes straight
 * into a bitmap's memory and read them through GDI, or draw through GDI and inspect the bytes, so
 * a mistake in stride, row order or channel order shows as a wrong value. Headers go in through
 * Info, while Canvas supplies a ready device context with its bitmap where the creation call
 * itself is not under test. Tests that make their own handles select the old bitmap back before
 * deleting theirs, since a selected bitmap can't be deleted.
 */
#include "gdi_test_fixture.h"

#include <climits>

namespace {

using gdi_test::Canvas;
using gdi_test::Info;
using gdi_test::Quad;

TEST(GdiDib, RowsArePaddedToFourBytesForEveryDepth) {
    struct Case {
        int bits, width;
        LONG stride;
    };
    // The stride is the row's bit count rounded up to a multiple of 32, then given in bytes. For
    // example, 33 pixels at 1 bit need 33 bits, so two 32-bit units or 8 bytes; 101 pixels at 24
    // bits need 303 bytes, so 304. Apart from the 32-bit case, each width leaves a remainder, so
    // missing padding would change the result.
    const Case cases[] = {{1, 33, 8}, {4, 9, 8},      {8, 5, 8},
                          {16, 3, 8}, {24, 101, 304}, {32, 3, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        const Info info(c.width, 3, c.bits);
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(nullptr, info.get(), DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(bitmap, nullptr);
        DIBSECTION ds{};
        ASSERT_EQ(GetObjectA(bitmap, sizeof ds, &ds), static_cast<int>(sizeof ds));
        EXPECT_EQ(ds.dsBm.bmWidthBytes, c.stride);
        EXPECT_EQ(ds.dsBm.bmBitsPixel, c.bits);
        EXPECT_EQ(ds.dsBm.bmBits, bits);
        // The image size counts the padding too: the 24-bit case gives 304 * 3 = 912, not 303 * 3
        // = 909.
        EXPECT_EQ(ds.dsBmih.biSizeImage, static_cast<DWORD>(c.stride * 3));
        DeleteObject(bitmap);
    }
}

TEST(GdiDib, PositiveHeightStoresThePictureBottomUp) {
    Canvas up(101, 3, 24);
    std::uint8_t* first = up.bits() + 304 * 2; // picture row 0 is the last in memory
    first[0] = 0;
    first[1] = 0;
    first[2] = 255;
    // Row 2 of a three-row bottom-up picture starts at offset 0, so pixel 100 lies at 3 * 100 =
    // 300 and ends at byte 302, just before the padding byte.
    std::uint8_t* last = up.bits() + 3 * 100;
    last[0] = 3;
    last[1] = 2;
    last[2] = 1;
    EXPECT_EQ(GetPixel(up.dc(), 0, 0), RGB(255, 0, 0)) << "bytes are blue, green, red";
    EXPECT_EQ(GetPixel(up.dc(), 100, 2), RGB(1, 2, 3));

    Canvas down(4, -3, 32);
    // Pixel 1 of a 32-bit row starts at byte 4. No row offset is needed, because the height of -3
    // puts picture row 0 at the start of memory.
    down.bits()[4] = 7;
    down.bits()[5] = 8;
    down.bits()[6] = 9;
    EXPECT_EQ(GetPixel(down.dc(), 1, 0), RGB(9, 8, 7)) << "negative height: row 0 first in memory";
}

TEST(GdiDib, ImpossibleHeadersCreateNothing) {
    struct Case {
        const char* what;
        LONG width, height;
        WORD bits;
        DWORD compression;
        DWORD size;
        UINT usage;
    };
    // Each entry breaks one rule and keeps the other fields plausible, so a refusal points at that
    // rule. The 60000 by 60000 case has sides below 65535 but needs 14,400,000,000 bytes, which
    // doesn't fit in 32 bits; INT_MIN has no positive counterpart in an int, so its height can't
    // simply be negated.
    const Case cases[] = {
        {"zero width", 0, 10, 24, BI_RGB, 40, DIB_RGB_COLORS},
        {"zero height", 10, 0, 24, BI_RGB, 40, DIB_RGB_COLORS},
        {"negative width", -10, 10, 24, BI_RGB, 40, DIB_RGB_COLORS},
        {"side over 65535", 70000, 1, 8, BI_RGB, 40, DIB_RGB_COLORS},
        {"INT_MIN height", 10, INT_MIN, 8, BI_RGB, 40, DIB_RGB_COLORS},
        {"INT_MAX width", INT_MAX, 1, 1, BI_RGB, 40, DIB_RGB_COLORS},
        {"more than 1 GiB", 60000, 60000, 32, BI_RGB, 40, DIB_RGB_COLORS},
        {"odd depth", 10, 10, 7, BI_RGB, 40, DIB_RGB_COLORS},
        {"run-length coded", 10, 10, 8, 1, 40, DIB_RGB_COLORS},
        {"bit fields at 24 bits", 10, 10, 24, BI_BITFIELDS, 40, DIB_RGB_COLORS},
        {"short header", 10, 10, 24, BI_RGB, 12, DIB_RGB_COLORS},
        {"palette indices", 10, 10, 8, BI_RGB, 40, DIB_PAL_COLORS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Info info(c.width, c.height, c.bits);
        info.header.biCompression = c.compression;
        info.header.biSize = c.size;
        // A non-null starting value shows that the failing call itself writes null to the output
        // pointer; starting from null would prove nothing.
        void* bits = reinterpret_cast<void*>(1);
        EXPECT_EQ(CreateDIBSection(nullptr, info.get(), c.usage, &bits, nullptr, 0), nullptr);
        EXPECT_EQ(bits, nullptr);
    }
    EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, nullptr, nullptr, 0), nullptr);
}

TEST(GdiDib, ColourTableSizeFollowsColoursUsedAndIsClamped) {
    Canvas small(4, 1, 4, {Quad(1, 1, 1), Quad(2, 2, 2)});
    RGBQUAD many[256] = {};
    EXPECT_EQ(SetDIBColorTable(small.dc(), 0, 256, many), 2u) << "two entries used";
    // Start index 2 is already past the last used entry, so nothing is set, although a 4-bit index
    // could reach 15.
    EXPECT_EQ(SetDIBColorTable(small.dc(), 2, 1, many), 0u);

    Info info(4, 1, 4);
    info.header.biClrUsed = 0xFFFFFFFF; // as a crafted file may give it
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, info.get(), DIB_RGB_COLORS, nullptr, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // At 4 bits the table holds 2^4 = 16 entries, so both the huge count in the header and the
    // request for 256 are cut to 16.
    EXPECT_EQ(SetDIBColorTable(dc, 0, 256, many), 16u) << "never more than 2^bits";
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST(GdiDib, ColourTableChangesWhatIndicesShow) {
    Canvas c(2, 1, 8, {Quad(10, 20, 30), Quad(40, 50, 60)});
    c.Row(0)[0] = 1;
    EXPECT_EQ(GetPixel(c.dc(), 0, 0), RGB(40, 50, 60));
    const RGBQUAD red = Quad(255, 0, 0);
    // This replaces entry 1 alone. The pixel byte stays 1, yet the next GetPixel reports the new
    // colour, because the table is looked up when the pixel is read.
    EXPECT_EQ(SetDIBColorTable(c.dc(), 1, 1, &red), 1u);
    EXPECT_EQ(GetPixel(c.dc(), 0, 0), RGB(255, 0, 0));
    RGBQUAD back[2] = {};
    EXPECT_EQ(GetDIBColorTable(c.dc(), 0, 2, back), 2u);
    EXPECT_EQ(back[0].rgbRed, 10);
    EXPECT_EQ(back[1].rgbRed, 255);
}

TEST(GdiDib, BitFieldMasksAreHonoured) {
    Info info(2, 1, 16);
    info.header.biCompression = BI_BITFIELDS;
    const DWORD masks[3] = {0xF800, 0x07E0, 0x001F}; // 5-6-5
    // With BI_BITFIELDS the three masks sit right after the header, in the place of the colour
    // table, in the order red, green, blue.
    std::memcpy(info.colors, masks, sizeof masks);
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, info.get(), DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    auto* p = static_cast<std::uint8_t*>(bits);
    p[0] = 0xE0; // green all ones: 0x07E0
    p[1] = 0x07;
    p[2] = 0x00; // red all ones: 0xF800
    p[3] = 0xF8;
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 0, 0));
    const RECT second{1, 0, 2, 1};
    ASSERT_NE(FillRect(dc, &second, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH))), 0);
    // Grey 0x80 keeps its top 5, 6 and 5 bits: 16, 32 and 16. Packed, that is 16 << 11 | 32 << 5 |
    // 16 = 0x8410.
    EXPECT_EQ(p[2] | (p[3] << 8), 0x8410) << "grey as 5-6-5, not 5-5-5 (0x4210)";
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST(GdiDib, SetAndGetDIBitsMoveScansFromTheBottom) {
    Canvas target(48, 48, 32);
    target.FillRgb(0x123456);
    const Info info(48, 48, 24);
    // 48 pixels of 3 bytes make 144, already a multiple of four. The rows have no padding bytes,
    // which is why the whole buffers can be compared at the end.
    std::vector<std::uint8_t> pixels(144 * 48);
    for (int scan = 0; scan < 48; ++scan)
        for (int x = 0; x < 48; ++x) {
            std::uint8_t* p =
                &pixels[static_cast<std::size_t>(scan) * 144 + static_cast<std::size_t>(x) * 3];
            p[0] = static_cast<std::uint8_t>(x);    // blue
            p[1] = static_cast<std::uint8_t>(scan); // green
            p[2] = 200;                             // red
        }
    EXPECT_EQ(
        SetDIBits(target.dc(), target.bitmap(), 0, 48, pixels.data(), info.get(), DIB_RGB_COLORS),
        48);
    EXPECT_EQ(target.Rgb(5, 47), 0xC80005u) << "scan 0 is the bottom row";
    // Picture row 0 is scan 47, so green is 0x2F; blue is the column, 7, and red is 200 or 0xC8.
    EXPECT_EQ(target.Rgb(7, 0), 0xC82F07u);

    std::vector<std::uint8_t> back(pixels.size(), 0);
    Info query(48, 48, 24);
    EXPECT_EQ(
        GetDIBits(target.dc(), target.bitmap(), 0, 48, back.data(), query.get(), DIB_RGB_COLORS),
        48);
    EXPECT_EQ(back, pixels);
}

TEST(GdiDib, PartialScanRangesTouchOnlyTheirRows) {
    Canvas target(2, 8, 32);
    target.FillRgb(0);
    const Info info(2, 8, 32);
    const std::uint32_t rows[2][2] = {{0x111111, 0x111111}, {0x222222, 0x222222}};
    // Scans 1 and 2 are picture rows 6 and 5.
    EXPECT_EQ(SetDIBits(nullptr, target.bitmap(), 1, 2, rows, info.get(), DIB_RGB_COLORS), 2);
    for (int y = 0; y < 8; ++y) {
        // Scan s is picture row 8 - 1 - s. The first source row goes to scan 1, so to row 6, and
        // the second to scan 2, so to row 5.
        const std::uint32_t expected = y == 6 ? 0x111111 : y == 5 ? 0x222222 : 0;
        EXPECT_EQ(target.Rgb(0, y), expected) << "row " << y;
    }
    EXPECT_EQ(SetDIBits(nullptr, target.bitmap(), 7, 100, rows, info.get(), DIB_RGB_COLORS), 1)
        << "clamped to the picture";
    EXPECT_EQ(SetDIBits(nullptr, target.bitmap(), 8, 1, rows, info.get(), DIB_RGB_COLORS), 0);
    // In unsigned arithmetic UINT_MAX + 2 wraps to 1, so a range check that adds start and count
    // would let this through.
    EXPECT_EQ(SetDIBits(nullptr, target.bitmap(), UINT_MAX, 2, rows, info.get(), DIB_RGB_COLORS),
              0);
}

TEST(GdiDib, GetDIBitsWithoutBitsFillsTheHeaderOnly) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 7, 5); // monochrome, like the DC's bitmap
    ASSERT_NE(bitmap, nullptr);
    Info info(0, 0, 0);
    EXPECT_NE(GetDIBits(dc, bitmap, 0, 5, nullptr, info.get(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(info.header.biWidth, 7);
    EXPECT_EQ(info.header.biHeight, 5);
    EXPECT_EQ(info.header.biBitCount, 1);
    // Seven 1-bit pixels round up to a 4-byte row, and five rows make 20.
    EXPECT_EQ(info.header.biSizeImage, 20u);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST(GdiDib, CompatibleBitmapOfADibDcKeepsItsFormat) {
    Canvas source(3, 1, 8, {Quad(0, 0, 0), Quad(10, 20, 30), Quad(250, 0, 5)});
    source.Row(0)[0] = 2;
    source.Row(0)[1] = 1;
    HBITMAP copy = CreateCompatibleBitmap(source.dc(), 3, 1);
    ASSERT_NE(copy, nullptr);
    DIBSECTION ds{};
    // Filling a whole DIBSECTION shows that the copy is itself a DIB section. It also yields the
    // pointer to its pixels, read after the blit below.
    ASSERT_EQ(GetObjectA(copy, sizeof ds, &ds), static_cast<int>(sizeof ds));
    EXPECT_EQ(ds.dsBm.bmBitsPixel, 8);
    HDC dc = CreateCompatibleDC(source.dc());
    HGDIOBJ old = SelectObject(dc, copy);
    ASSERT_TRUE(BitBlt(dc, 0, 0, 3, 1, source.dc(), 0, 0, SRCCOPY));
    const auto* bytes = static_cast<const std::uint8_t*>(ds.dsBm.bmBits);
    EXPECT_EQ(bytes[0], 2) << "same table: indices copied as they are";
    EXPECT_EQ(bytes[1], 1);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(250, 0, 5));
    SelectObject(dc, old);
    DeleteObject(copy);
    DeleteDC(dc);
}

} // namespace

/*
 * Checks the lifetime rules of GDI handles and the drawing and lookup of icons. Handles are used
 * after deletion, passed as the wrong kind or selected twice, and each call must return its
 * documented failure value. Selection is the state that ties the tests together: an object held by
 * a device context can't be deleted until it is selected out or the context is deleted. Stock
 * objects and registered icons are exempt, and deleting them reports success but leaves them
 * usable.
 */
#include "gdi_test_fixture.h"

#include "platform/gdi/gdi_bridge.h"
#include "platform/icon_resource.h"

namespace {

using gdi_test::Canvas;
using gdi_test::Info;

TEST(GdiObjects, DeletedDeviceContextsAndBitmapsFailCleanly) {
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_TRUE(DeleteDC(dc));
    // From here on dc holds a stale value. The failure value differs by call: CLR_INVALID for
    // colours, 0 for FillRect, FALSE for DeleteDC and null for a new context.
    const RECT r{0, 0, 1, 1};
    EXPECT_EQ(SetTextColor(dc, 0), CLR_INVALID);
    EXPECT_EQ(FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
    EXPECT_FALSE(DeleteDC(dc)) << "twice";
    EXPECT_EQ(CreateCompatibleDC(dc), nullptr);

    Canvas c(2, 2, 32);
    EXPECT_FALSE(BitBlt(c.dc(), 0, 0, 2, 2, dc, 0, 0, SRCCOPY));
    const Info info(2, 2, 32);
    HBITMAP bitmap = CreateDIBSection(nullptr, info.get(), DIB_RGB_COLORS, nullptr, nullptr, 0);
    ASSERT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(SelectObject(c.dc(), bitmap), nullptr);
    BITMAP bm{};
    EXPECT_EQ(GetObjectA(bitmap, sizeof bm, &bm), 0);
    EXPECT_FALSE(DeleteObject(bitmap));
}

TEST(GdiObjects, HandlesOfTheWrongKindAreRefused) {
    Canvas c(2, 2, 32);
    // A live handle of another kind tests more than a made-up number does, because it is found in
    // the system and must then be turned down by its type.
    auto brush = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    HBITMAP asBitmap = reinterpret_cast<HBITMAP>(brush);
    const Info info(2, 2, 32);
    std::uint32_t pixels[4] = {};
    EXPECT_EQ(SetDIBits(c.dc(), asBitmap, 0, 2, pixels, info.get(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(CreateCompatibleBitmap(reinterpret_cast<HDC>(brush), 2, 2), nullptr);
    const RECT r{0, 0, 2, 2};
    EXPECT_EQ(FillRect(c.dc(), &r, reinterpret_cast<HBRUSH>(c.bitmap())), 0);
    EXPECT_EQ(FillRect(c.dc(), &r, reinterpret_cast<HBRUSH>(std::uintptr_t{0xDEADBEEF})), 0);
    EXPECT_EQ(SelectObject(c.dc(), reinterpret_cast<HGDIOBJ>(std::uintptr_t{0xDEADBEEF})), nullptr);
    EXPECT_EQ(SelectPalette(c.dc(), reinterpret_cast<HPALETTE>(brush), FALSE), nullptr);
    EXPECT_FALSE(DrawIcon(c.dc(), 0, 0, reinterpret_cast<HICON>(brush)));
}

TEST(GdiObjects, ABitmapIsSelectedIntoOneMemoryDcAtATime) {
    const Info info(2, 2, 32);
    HBITMAP bitmap = CreateDIBSection(nullptr, info.get(), DIB_RGB_COLORS, nullptr, nullptr, 0);
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(nullptr);
    HGDIOBJ initial = SelectObject(first, bitmap);
    ASSERT_NE(initial, nullptr) << "the initial monochrome bitmap";
    EXPECT_EQ(SelectObject(second, bitmap), nullptr);
    EXPECT_FALSE(DeleteObject(bitmap)) << "selected";
    // Selecting the initial bitmap back returns ours and frees it, which is what lets the second
    // context take it on the next line.
    EXPECT_EQ(SelectObject(first, initial), bitmap);
    EXPECT_NE(SelectObject(second, bitmap), nullptr);
    // The first context holds this same initial bitmap at this moment, so it is selected into two
    // contexts at once, which an ordinary bitmap may not be.
    EXPECT_EQ(SelectObject(second, initial), bitmap) << "the stock bitmap goes anywhere";
    EXPECT_TRUE(DeleteObject(bitmap));
    DeleteDC(first);
    DeleteDC(second);
}

TEST(GdiObjects, DeletingADcReleasesWhatWasSelected) {
    const Info info(2, 2, 32);
    HBITMAP bitmap = CreateDIBSection(nullptr, info.get(), DIB_RGB_COLORS, nullptr, nullptr, 0);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 1, 1));
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
    HGDIOBJ stockBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    EXPECT_EQ(stockBrush, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, pen);
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(bitmap));
    // Nothing is selected out beforehand: deleting the context must itself release the pen and the
    // bitmap, or the two deletions below would keep failing.
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(GdiObjects, StockObjectsSurviveDeletion) {
    HGDIOBJ white = GetStockObject(WHITE_BRUSH);
    EXPECT_TRUE(DeleteObject(white));
    Canvas c(1, 1, 32);
    const RECT r{0, 0, 1, 1};
    EXPECT_NE(FillRect(c.dc(), &r, static_cast<HBRUSH>(white)), 0);
    EXPECT_EQ(c.Rgb(0, 0), 0xFFFFFFu);
    EXPECT_EQ(GetStockObject(9999), nullptr);
    EXPECT_EQ(GetStockObject(-1), nullptr);
}

TEST(GdiObjects, CompatibleBitmapsRefuseAbsurdSizes) {
    HDC screen = platform::NewWindowDC(nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(screen, 0, 10), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(screen, -1, 10), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(screen, 65536, 1), nullptr);
    // Each side is within the limit that 65536 exceeds, so this case is refused for its total
    // size: 1,600,000,000 pixels.
    EXPECT_EQ(CreateCompatibleBitmap(screen, 40000, 40000), nullptr) << "over 1 GiB";
    HBITMAP fine = CreateCompatibleBitmap(screen, 48, 48);
    EXPECT_NE(fine, nullptr);
    DeleteObject(fine);
    platform::FreeWindowDC(screen);
}

TEST(GdiIcons, DrawIconBlendsByAlphaAndClips) {
    // Pixels are 0xAARRGGBB, top row first: opaque red, transparent white, half-transparent white
    // and opaque green. Over black, white at alpha 0x80 gives 255 * 128 / 255 = 128, so 0x808080.
    const std::uint32_t argb[4] = {0xFFFF0000, 0x00FFFFFF, 0x80FFFFFF, 0xFF00FF00};
    HICON icon = platform::CreateIconFromPixels(2, 2, argb);
    ASSERT_NE(icon, nullptr);
    Canvas c(3, 3, 32);
    c.FillRgb(0);
    ASSERT_TRUE(DrawIcon(c.dc(), 1, 1, icon));
    EXPECT_EQ(c.Rgb(1, 1), 0xFF0000u);
    EXPECT_EQ(c.Rgb(2, 1), 0u) << "transparent";
    EXPECT_EQ(c.Rgb(1, 2), 0x808080u);
    EXPECT_EQ(c.Rgb(2, 2), 0x00FF00u);
    EXPECT_EQ(c.Rgb(0, 0), 0u);

    c.FillRgb(0);
    // At (-1, -1) the icon's pixel (1, 1), the green one, lands on canvas pixel (0, 0), and the
    // other three fall outside.
    ASSERT_TRUE(DrawIcon(c.dc(), -1, -1, icon));
    EXPECT_EQ(c.Rgb(0, 0), 0x00FF00u) << "only the icon's last pixel is inside";
    EXPECT_EQ(c.Rgb(1, 0), 0u);
    EXPECT_TRUE(DrawIcon(c.dc(), INT_MIN, INT_MAX, icon));

    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    ASSERT_TRUE(platform::IconImage(icon, &width, &height, &pixels));
    EXPECT_EQ(width, 2);
    // The third pixel comes back as it was given, with its colour not multiplied by its alpha.
    EXPECT_EQ(pixels[2], 0x80FFFFFFu);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DrawIcon(c.dc(), 0, 0, icon));
    EXPECT_EQ(platform::CreateIconFromPixels(0, 2, argb), nullptr);
    EXPECT_EQ(platform::CreateIconFromPixels(257, 1, argb), nullptr);
}

TEST(GdiIcons, LoadIconFindsRegisteredResources) {
    const std::uint32_t argb[1] = {0xFF123456};
    HICON icon = platform::CreateIconFromPixels(1, 1, argb);
    platform::RegisterIconResource(105, icon);
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(105)), icon);
    // The registered icon still answers after this call, so callers may destroy what LoadIconA
    // gave them without breaking later loads.
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(105)), icon) << "resources stay";
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(106)), nullptr);
    // The predefined application icon is found without being registered by this test, and is 32
    // pixels wide.
    HICON application = LoadIconA(nullptr, IDI_APPLICATION);
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    ASSERT_TRUE(platform::IconImage(application, &width, &height, &pixels));
    EXPECT_EQ(width, 32);
}

} // namespace

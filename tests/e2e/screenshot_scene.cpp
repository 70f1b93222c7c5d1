// The README's screenshot: a folder of pictures with one of them shown. The scene checks
// what the screen shows, then writes the whole window (menu bar included) as
// screenshot.png beside the test; `make screenshot` copies it to docs/.
#include "tests/e2e/jpeg_files.h"
#include "tests/e2e/main_layout.h"
#include "tests/e2e/picture_placement.h"
#include "tests/e2e/scene.h"
#include "tests/e2e/test_pictures.h"

#include <ctime>

namespace e2e {
namespace {

// Seconds since 1970 of a time in June 2024 (the program runs with TZ=UTC).
std::time_t June2024(int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 5;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return timegm(&t);
}

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 24-bit BMP file of the picture: bottom row first, rows padded to 4 bytes.
std::string Bmp(const Image& picture) {
    const int stride = (picture.width * 3 + 3) / 4 * 4;
    const auto size = static_cast<std::uint32_t>(stride * picture.height);
    std::string bmp = "BM";
    PutLittleEndian(bmp, 54 + size, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, 54, 4);
    for (std::uint32_t field : {40u, static_cast<std::uint32_t>(picture.width),
                                static_cast<std::uint32_t>(picture.height)})
        PutLittleEndian(bmp, field, 4);
    PutLittleEndian(bmp, 1, 2);  // planes
    PutLittleEndian(bmp, 24, 2); // bits per pixel
    for (std::uint32_t field : {0u, size, 2835u, 2835u, 0u, 0u})
        PutLittleEndian(bmp, field, 4);
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x)
            PutLittleEndian(bmp, picture.At(x, y), 3);
        bmp.append(static_cast<std::size_t>(stride - picture.width * 3), '\0');
    }
    return bmp;
}

using E2eScreenshot = Scene;

TEST_F(E2eScreenshot, ReadmeScreenshot) {
    MakeFolder("Holidays", June2024(2, 18, 4));
    MakeFolder("Scans", June2024(9, 11, 30));
    const struct {
        const char* name;
        int width, height, variant, day;
    } pictures[] = {{"alpine-lake.jpg", 400, 300, 0, 14},
                    {"dusk.jpg", 640, 480, 1, 15},
                    {"grey-morning.jpg", 360, 270, 2, 16}};
    for (const auto& p : pictures) {
        ASSERT_TRUE(WriteJpeg(Landscape(p.width, p.height, p.variant), HostPath(p.name), 92));
        SetChangeTime(HostPath(p.name), June2024(p.day, 8 + p.day % 5, 27));
    }
    MakeFile("logo.bmp", Bmp(Landscape(64, 48, 0)), June2024(20, 15, 45));
    MakeFile("notes.txt", "Pack the wide lens.\n", June2024(21, 21, 10));
    const Image shown = DecodeFast(HostPath("alpine-lake.jpg"));
    // Every file's kind identified during the scan, so that the list shows the kind icons.
    testdrv::Sandbox::WriteFile(sandbox.WindowsDirectory() + "/ruvimo.ini",
                                "[Prefs]\nIdentifyFlag=1\n");
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(TitleSoon("c:\\holidays"));

    // Rows: the two folders, then the files by name.
    const Rect client = ClientArea();
    const Rect row = ListRow(client.width, client.height, 2);
    Click(row.x + 60, row.y + 7);
    const Rect view = PaneClient(ViewPane(client.width, client.height));
    ASSERT_TRUE(ShowsSoon(view, PaneShowing(view.width, view.height, shown), "picture"));
    ASSERT_TRUE(TitleSoon("c:\\alpine-lake.jpg  Size: 400 X 300"));
    ASSERT_TRUE(
        WritePng(Grab(display.Connection(), RootRectangle(display.Connection(), mainWindow)),
                 OutputPath("screenshot.png")));
}

} // namespace
} // namespace e2e

// A full thumbnail update chosen from the Features menu shows the folder as a grid: each
// entry's cell in its raised frame, the pictures' thumbnails as they must be (a small picture
// at its own size in the middle of its square, a larger JPEG decoded reduced into its band), the
// current entry's caption highlighted; a double click on a thumbnail shows its picture.
#include "tests/e2e/jpeg_files.h"
#include "tests/e2e/main_layout.h"
#include "tests/e2e/picture_placement.h"
#include "tests/e2e/scene.h"
#include "tests/e2e/test_pictures.h"
#include "tests/e2e/todays_formats.h"

#include <string>
#include <vector>

namespace e2e {
namespace {

constexpr int kCell = 68, kSquare = 48;
constexpr std::uint32_t kShadow = 0x7F7F7F;

// The picture as its thumbnail square shows it: light grey around it, centred; a picture
// larger than the square reduced by a whole factor (the scene's one reduced picture is a
// whole multiple of the square's width), each pixel the mean of its factor x factor.
Image Square(const Image& picture) {
    Image shown = picture;
    if (picture.width > kSquare) {
        const int factor = picture.width / kSquare;
        const std::uint32_t area = static_cast<std::uint32_t>(factor * factor);
        shown = Image(picture.width / factor, picture.height / factor, 0);
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x) {
                std::uint32_t mean = 0;
                for (int shift : {16, 8, 0}) {
                    std::uint32_t sum = 0;
                    for (int k = 0; k < factor * factor; ++k)
                        sum +=
                            picture.At(factor * x + k % factor, factor * y + k / factor) >> shift &
                            0xFF;
                    mean |= (sum + area / 2) / area << shift;
                }
                shown.Fill({x, y, 1, 1}, mean);
            }
    }
    Image square(kSquare, kSquare, kLightGrey);
    square.Paste(shown, (kSquare - shown.width) / 2, (kSquare - shown.height) / 2);
    return square;
}

// Cell d of a grid of columns columns: its frame, its thumbnail square (light grey when
// there is none), and its caption's band, whose text is not compared.
void DrawCell(Image& pane, int d, int columns, const Image* square, bool selected) {
    const int x = d % columns * kCell + 5, y = d / columns * kCell;
    pane.Fill({x + 2, y + 2, 54, 54}, kBlack);
    pane.Fill({x + 3, y + 3, 52, 52}, kLightGrey);
    pane.Fill({x + 4, y + 3, 51, 1}, kWhite);
    pane.Fill({x + 3, y + 3, 1, 51}, kWhite);
    pane.Fill({x + 54, y + 3, 1, 51}, kShadow);
    pane.Fill({x + 4, y + 54, 51, 1}, kShadow);
    pane.Paste(square ? *square : Image(kSquare, kSquare, kLightGrey), x + 5, y + 5);
    pane.Fill({x, y + 56, 58, 12}, selected ? kBlack : kLightGrey);
    pane.Fill({x + 3, y + 54, 55, 14}, kAnyColour);
}

class E2eThumbnails : public Scene {};

TEST_F(E2eThumbnails, AFullUpdateShowsEveryEntrysCellAndThePicturesThumbnails) {
    MakeFolder("album");
    MakeFile("a-notes.txt", "nothing to see\n");
    // The wide picture is decoded at the library's least scale that still gives the shared
    // large thumbnail its 256 pixels, 3/8 (288 x 192), and reduced from there.
    const struct {
        const char* name;
        Image picture;
        int eighths;
    } pictures[] = {
        {"b-small.jpg", Landscape(40, 30), 8},
        {"c-wide.jpg", Landscape(768, 512, 1), 3},
        {"d-tall.jpg", Landscape(30, 45, 2), 8},
    };
    std::vector<Image> squares;
    for (const auto& [name, picture, eighths] : pictures) {
        ASSERT_TRUE(WriteJpeg(picture, HostPath(name)));
        squares.push_back(Square(DecodeFastScaled(HostPath(name), eighths)));
    }
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(TitleSoon("c:\\album"));
    ChooseMenuItem(1, "Down");
    Key("Return");

    // album, a-notes.txt, the three pictures, and "thumb" once the update's own file is
    // listed.
    const Rect client = ClientArea();
    const Rect view = PaneClient(ViewPane(client.width, client.height));
    const int columns = view.width / kCell;
    Image grid(view.width, view.height, kLightGrey);
    for (int d = 0; d < 6; ++d)
        DrawCell(grid, d, columns, d >= 2 && d <= 4 ? &squares[d - 2] : nullptr, d == 0);
    EXPECT_TRUE(ShowsSoon(view, grid, "thumbnail grid", 1));

    DoubleClick(view.x + 3 % columns * kCell + 34, view.y + 3 / columns * kCell + 29);
    EXPECT_TRUE(TitleSoon("c:\\c-wide.jpg  Size: 768 X 512"));
    EXPECT_TRUE(ShowsSoon(view,
                          PaneShowing(view.width, view.height, DecodeFast(HostPath("c-wide.jpg"))),
                          "the picture of the thumbnail"));
}

TEST_F(E2eThumbnails, PicturesOfTodaysFormatsGetThumbnailsOfTheirDecodersPixels) {
    MakeFile("a-notes.txt", "nothing to see\n");
    std::vector<Image> squares;
    for (const ToolFormat& format : TodaysFormats()) {
        const std::string name = "b" + std::to_string(squares.size()) + format.extension;
        const Image picture = Landscape(40, 30, static_cast<int>(squares.size()) % 3);
        ASSERT_TRUE(WriteInFormat(format, picture, HostPath(name))) << name;
        squares.push_back(Square(DecodeInFormat(format, HostPath(name))));
    }
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(TitleSoon("c:\\a-notes.txt"));
    ChooseMenuItem(1, "Down");
    Key("Return");

    // a-notes.txt, the pictures, and "thumb" once the update's own file is listed.
    const Rect client = ClientArea();
    const Rect view = PaneClient(ViewPane(client.width, client.height));
    const int columns = view.width / kCell;
    const int pictures = static_cast<int>(squares.size());
    Image grid(view.width, view.height, kLightGrey);
    for (int d = 0; d < pictures + 2; ++d)
        DrawCell(grid, d, columns,
                 d >= 1 && d <= pictures ? &squares[static_cast<std::size_t>(d - 1)] : nullptr,
                 d == 0);
    EXPECT_TRUE(ShowsSoon(view, grid, "thumbnail grid of today's formats", 1));
}

} // namespace
} // namespace e2e

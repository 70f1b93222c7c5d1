// A full thumbnail update chosen from the Features menu shows the folder as a grid: each
// entry's cell in its raised frame, the pictures' thumbnails as they must be (a small picture
// at its own size in the middle of its square, a larger JPEG decoded reduced into its band),
// the current entry's caption highlighted; a double click on a thumbnail shows its picture. A
// phone photo stored on its side with Exif orientation 6 stands upright in both.
#include "tests/e2e/jpeg_files.h"
#include "tests/e2e/main_layout.h"
#include "tests/e2e/picture_placement.h"
#include "tests/e2e/scene.h"
#include "tests/e2e/test_pictures.h"
#include "tests/e2e/todays_formats.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace e2e {
namespace {

constexpr int kCell = 68, kSquare = 48;
constexpr std::uint32_t kShadow = 0x7F7F7F;

// The picture as its thumbnail square shows it: light grey around it, centred; a picture
// larger than the square reduced by a whole factor (the scenes' reduced pictures have longer
// sides of whole multiples of the square's), each pixel the mean of its factor x factor.
Image Square(const Image& picture) {
    Image shown = picture;
    if (picture.width > kSquare || picture.height > kSquare) {
        const int factor = std::max(picture.width, picture.height) / kSquare;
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

// The JPEG file at path given an APP1 Exif block, as a phone writes it, that records
// orientation 6: the stored picture is to be turned a quarter clockwise.
bool RecordTurnedRight(const std::string& path) {
    std::string jpeg;
    {
        std::ifstream in(path, std::ios::binary);
        jpeg.assign(std::istreambuf_iterator<char>(in), {});
    }
    if (jpeg.size() < 2)
        return false;
    const std::string exif = std::string("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0"
                                         "\x06\0\0\0\0\0\0\0",
                                         32);
    const std::size_t length = exif.size() + 2;
    jpeg.insert(2, std::string{'\xFF', '\xE1', static_cast<char>(length >> 8),
                               static_cast<char>(length & 0xFF)} +
                       exif);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << jpeg;
    return static_cast<bool>(out);
}

// The picture turned a quarter clockwise.
Image TurnedRight(const Image& stored) {
    Image turned(stored.height, stored.width, 0);
    for (int y = 0; y < stored.height; ++y)
        for (int x = 0; x < stored.width; ++x)
            turned.Fill({stored.height - 1 - y, x, 1, 1}, stored.At(x, y));
    return turned;
}

// The view's grid: a cell for each entry, with its thumbnail square (none: an entry without
// one), the first entry's caption highlighted.
Image Grid(const Rect& view, const std::vector<const Image*>& squares) {
    Image grid(view.width, view.height, kLightGrey);
    for (std::size_t d = 0; d < squares.size(); ++d)
        DrawCell(grid, static_cast<int>(d), view.width / kCell, squares[d], d == 0);
    return grid;
}

class E2eThumbnails : public Scene {
  protected:
    // A full update chosen from the Features menu; the view pane's client area it shows in.
    Rect RunFullUpdate() {
        ChooseMenuItem(1, "Down");
        Key("Return");
        const Rect client = ClientArea();
        return PaneClient(ViewPane(client.width, client.height));
    }

    // A double click on the thumbnail of entry d.
    void OpenThumbnail(const Rect& view, int d) {
        const int columns = view.width / kCell;
        DoubleClick(view.x + d % columns * kCell + 34, view.y + d / columns * kCell + 29);
    }
};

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
    for (const auto& p : pictures) {
        ASSERT_TRUE(WriteJpeg(p.picture, HostPath(p.name)));
        squares.push_back(Square(DecodeFastScaled(HostPath(p.name), p.eighths)));
    }
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(TitleSoon("c:\\album"));
    const Rect view = RunFullUpdate();

    // album, a-notes.txt, the three pictures, and "thumb" once the update's own file is
    // listed.
    const Image grid =
        Grid(view, {nullptr, nullptr, &squares[0], &squares[1], &squares[2], nullptr});
    EXPECT_TRUE(ShowsSoon(view, grid, "thumbnail grid", 1));

    OpenThumbnail(view, 3);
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
    const Rect view = RunFullUpdate();

    // a-notes.txt, the pictures, and "thumb" once the update's own file is listed.
    std::vector<const Image*> cells = {nullptr};
    for (const Image& square : squares)
        cells.push_back(&square);
    cells.push_back(nullptr);
    EXPECT_TRUE(ShowsSoon(view, Grid(view, cells), "thumbnail grid of today's formats", 1));
}

TEST_F(E2eThumbnails, APhonePhotoOnItsSideStandsUprightInItsThumbnailAndThePane) {
    MakeFile("a-notes.txt", "nothing to see\n");
    ASSERT_TRUE(WriteJpeg(Landscape(96, 64, 1), HostPath("b-phone.jpg")));
    const Image upright = TurnedRight(DecodeFast(HostPath("b-phone.jpg")));
    ASSERT_TRUE(RecordTurnedRight(HostPath("b-phone.jpg")));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(TitleSoon("c:\\a-notes.txt"));
    const Rect view = RunFullUpdate();

    // a-notes.txt, the photo, and "thumb" once the update's own file is listed.
    const Image square = Square(upright);
    EXPECT_TRUE(ShowsSoon(view, Grid(view, {nullptr, &square, nullptr}),
                          "the upright photo's thumbnail", 1));

    OpenThumbnail(view, 1);
    EXPECT_TRUE(TitleSoon("c:\\b-phone.jpg  Size: 64 X 96"));
    EXPECT_TRUE(
        ShowsSoon(view, PaneShowing(view.width, view.height, upright), "the upright photo"));
}

} // namespace
} // namespace e2e

// A picture chosen in the list shows its exact pixels (those an independent decoder gives) in
// the view pane: centred and framed when smaller than the pane, its top-left corner when
// larger. JPEG pictures are compared with djpeg's decoding, GIF and BMP with ImageMagick's,
// today's formats with their own decoders'.
#include "tests/e2e/jpeg_files.h"
#include "tests/e2e/main_layout.h"
#include "tests/e2e/picture_files.h"
#include "tests/e2e/picture_placement.h"
#include "tests/e2e/scene.h"
#include "tests/e2e/test_pictures.h"
#include "tests/e2e/todays_formats.h"

#include <string>
#include <vector>

namespace e2e {
namespace {

class E2ePicture : public Scene {
  protected:
    // Drive c: holds a text file, current at the start, and the picture in list row 1; the
    // picture is clicked and must show decoded as expected.
    void ShowPicture(const std::string& name, const Image& expected, int tolerance = 0) {
        ASSERT_GT(expected.width, 0) << "the reference decoder read " << name;
        const Rect client = ClientArea();
        const Rect view = PaneClient(ViewPane(client.width, client.height));
        ASSERT_TRUE(ShowsSoon(view, Image(view.width, view.height, kLightGrey), "text file"));
        const Rect row = ListRow(client.width, client.height, 1);
        Click(row.x + 60, row.y + 7);
        EXPECT_TRUE(
            ShowsSoon(view, PaneShowing(view.width, view.height, expected), name, tolerance));
    }

    void ShowJpeg(int width, int height) {
        MakeFile("a-notes.txt", "nothing to see\n");
        ASSERT_TRUE(WriteJpeg(Landscape(width, height), HostPath("b-picture.jpg")));
        const Image decoded = DecodeFast(HostPath("b-picture.jpg"));
        ASSERT_EQ(decoded.width, width);
        ASSERT_NO_FATAL_FAILURE(Start());
        ShowPicture("b-picture.jpg", decoded);
    }

    void ShowThroughImageMagick(const std::string& name, int width, int height, int variant,
                                const std::vector<std::string>& options) {
        MakeFile("a-notes.txt", "nothing to see\n");
        ASSERT_TRUE(
            WriteWithImageMagick(Landscape(width, height, variant), HostPath(name), options));
        const Image decoded = DecodeWithImageMagick(HostPath(name));
        ASSERT_NO_FATAL_FAILURE(Start());
        ShowPicture(name, decoded);
    }
};

TEST_F(E2ePicture, SmallerJpegIsCentredInItsFrame) {
    ShowJpeg(301, 203);
}

TEST_F(E2ePicture, LargerJpegShowsItsTopLeftCorner) {
    ShowJpeg(620, 700);
}

TEST_F(E2ePicture, GifShowsThroughItsColourTable) {
    ShowThroughImageMagick("b-picture.gif", 257, 181, 1, {"-colors", "256"});
}

TEST_F(E2ePicture, InterlacedGifShowsItsRowsInPictureOrder) {
    ShowThroughImageMagick("b-picture.gif", 120, 97, 2, {"-colors", "64", "-interlace", "GIF"});
}

TEST_F(E2ePicture, TrueColourBmpShowsItsPixels) {
    ShowThroughImageMagick("b-picture.bmp", 333, 222, 0,
                           {"-type", "TrueColor", "-define", "bmp:format=bmp3"});
}

// A PNG's transparency shows the pane's grey.
class E2eTodaysPicture : public E2ePicture, public testing::WithParamInterface<ToolFormat> {};

TEST_P(E2eTodaysPicture, ShowsItsDecodersPixelsCentredAndFramed) {
    const ToolFormat& format = GetParam();
    const std::string name = "b-picture" + format.extension;
    MakeFile("a-notes.txt", "nothing to see\n");
    ASSERT_TRUE(WriteInFormat(format, Landscape(301, 203, 1), HostPath(name)));
    const Image decoded = DecodeInFormat(format, HostPath(name));
    ASSERT_NO_FATAL_FAILURE(Start());
    ShowPicture(name, decoded, format.tolerance);
}

INSTANTIATE_TEST_SUITE_P(TodaysFormats, E2eTodaysPicture, testing::ValuesIn(TodaysFormats()),
                         [](const testing::TestParamInfo<ToolFormat>& format) {
                             return format.param.extension.substr(1);
                         });

TEST_F(E2ePicture, RunLengthPaletteBmpShowsThroughItsColourTable) {
    ShowThroughImageMagick("b-picture.bmp", 211, 150, 1,
                           {"-colors", "200", "-type", "Palette", "-define", "bmp:format=bmp3"});
}

} // namespace
} // namespace e2e

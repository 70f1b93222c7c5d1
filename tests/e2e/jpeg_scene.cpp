// A JPEG picture chosen in the list shows its exact pixels (those of the independent
// decoder) in the view pane: centred and framed when smaller than the pane, its top-left
// corner when larger.
#include "tests/e2e/jpeg_files.h"
#include "tests/e2e/main_layout.h"
#include "tests/e2e/picture_placement.h"
#include "tests/e2e/scene.h"
#include "tests/e2e/test_pictures.h"

namespace e2e {
namespace {

class E2eJpeg : public Scene {
  protected:
    // Drive c: holds a text file, current at the start, and the picture in list row 1.
    void ShowPicture(int width, int height) {
        MakeFile("a-notes.txt", "nothing to see\n");
        ASSERT_TRUE(WriteJpeg(Landscape(width, height), HostPath("b-picture.jpg")));
        decoded = DecodeFast(HostPath("b-picture.jpg"));
        ASSERT_EQ(decoded.width, width);
        ASSERT_NO_FATAL_FAILURE(Start());
        const Rect client = ClientArea();
        view = PaneClient(ViewPane(client.width, client.height));
        ASSERT_TRUE(ShowsSoon(view, Image(view.width, view.height, kLightGrey), "text file"));
        const Rect row = ListRow(client.width, client.height, 1);
        Click(row.x + 60, row.y + 7);
    }

    Image decoded;
    Rect view;
};

TEST_F(E2eJpeg, SmallerPictureIsCentredInItsFrame) {
    ASSERT_NO_FATAL_FAILURE(ShowPicture(301, 203));
    EXPECT_TRUE(ShowsSoon(view, PaneShowing(view.width, view.height, decoded), "picture"));
}

TEST_F(E2eJpeg, LargerPictureShowsItsTopLeftCorner) {
    ASSERT_NO_FATAL_FAILURE(ShowPicture(620, 700));
    EXPECT_TRUE(ShowsSoon(view, PaneShowing(view.width, view.height, decoded), "picture"));
}

} // namespace
} // namespace e2e

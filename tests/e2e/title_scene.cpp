// The title follows the current entry as the user clicks in the list: its path, and for a
// picture the picture's size; the current row's highlight moves with it.
#include "tests/e2e/jpeg_files.h"
#include "tests/e2e/main_layout.h"
#include "tests/e2e/scene.h"
#include "tests/e2e/test_pictures.h"

namespace e2e {
namespace {

class E2eTitle : public Scene {
  protected:
    void ClickRow(int n) const {
        const Rect client = ClientArea();
        const Rect row = ListRow(client.width, client.height, n);
        Click(row.x + 60, row.y + 7);
    }
};

TEST_F(E2eTitle, FollowsClicksInTheList) {
    MakeFile("a-notes.txt", "nothing to see\n");
    ASSERT_TRUE(WriteJpeg(Landscape(120, 90), HostPath("b-picture.jpg")));
    MakeFolder("c-folder");
    ASSERT_NO_FATAL_FAILURE(Start());
    // Folders come first in the list.
    EXPECT_TRUE(TitleSoon("c:\\c-folder"));
    EXPECT_TRUE(CurrentRowIs(0, 3));

    ClickRow(2);
    EXPECT_TRUE(TitleSoon("c:\\b-picture.jpg  Size: 120 X 90"));
    EXPECT_TRUE(CurrentRowIs(2, 3));

    ClickRow(1);
    EXPECT_TRUE(TitleSoon("c:\\a-notes.txt"));
    EXPECT_TRUE(CurrentRowIs(1, 3));
}

} // namespace
} // namespace e2e

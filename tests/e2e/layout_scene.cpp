// The main window's layout on the screen, at the default size and after a resize, with
// nothing in drive c:.
#include "tests/e2e/main_layout.h"
#include "tests/e2e/scene.h"

namespace e2e {
namespace {

using E2eLayout = Scene;

TEST_F(E2eLayout, DefaultSize) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const Rect client = ClientArea();
    // The default outer 800 x 600, less the frame, the caption and the menu bar.
    ASSERT_EQ(client.width, 794);
    ASSERT_EQ(client.height, 555);
    EXPECT_TRUE(ShowsSoon({0, 0, client.width, client.height},
                          EmptyLayout(client.width, client.height), "layout"));
}

TEST_F(E2eLayout, FollowsAResize) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ResizeClient(1037, 613);
    EXPECT_TRUE(ShowsSoon({0, 0, 1037, 613}, EmptyLayout(1037, 613), "layout"));
}

} // namespace
} // namespace e2e

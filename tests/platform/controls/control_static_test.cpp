// "STATIC" controls showing icons named by their resource number.
#include "platform/icon_resource.h"
#include "tests/platform/controls/control_test_support.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <vector>

using namespace controltest;

namespace {

using ControlStatic = ControlTest;

// Shows a 32 by 32 icon, registered under 105, in a static control named "#105" and reads it back
// from the control's QLabel, then checks that names leading to no icon leave the label's pixmap
// empty.
TEST_F(ControlStatic, IconIsTheRegisteredResource) {
    std::vector<std::uint32_t> red(32 * 32, 0xFFFF0000u);
    platform::RegisterIconResource(105, platform::CreateIconFromPixels(32, 32, red.data()));
    HWND icon = NewControl(top_, "STATIC", "#105", SS_ICON, {10, 10, 42, 42}, -1);
    auto* label = WidgetOf<QLabel>(icon);
    ASSERT_NE(label, nullptr);
    QImage shown = label->pixmap().toImage();
    EXPECT_EQ(shown.size(), QSize(32, 32));
    EXPECT_EQ(shown.pixel(5, 5), 0xFFFF0000u);

    // "#106" is well formed but has nothing registered here, "#10x" ends in a letter, "#" has no
    // digits, and the last number does not fit in 32 bits.
    for (const char* name : {"#106", "#10x", "#", "#99999999999"}) {
        HWND none = NewControl(top_, "STATIC", name, SS_ICON, {50, 10, 82, 42}, -1);
        EXPECT_TRUE(WidgetOf<QLabel>(none)->pixmap().isNull()) << name;
    }
}

} // namespace

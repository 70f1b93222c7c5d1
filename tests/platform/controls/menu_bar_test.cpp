// Menus from menu resources: the menu bar of a window whose class names a menu, and the
// command its items post.
#include "platform/menu_resource.h"
#include "platform/qt/qt_window.h"
#include "tests/driver/driver.h"
#include "tests/driver/recording_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

// Registers a three-menu resource, creates a window whose class names it, and searches the Qt
// widgets of the window's frame for the bar that results. One test triggers an item's action and
// reads the WM_COMMAND back from the shared record list, which the window procedure here fills;
// the other loads menus by number. Both register the resource themselves first, so neither depends
// on the other having run.
constexpr int kMenu = 104;

void RegisterTestMenu() {
    platform::RegisterMenuResource(kMenu,
                                   {
                                       {"&File", {{"Mark all files", 40014}, {"&Exit", 40001}}},
                                       {"Features", {{"Start slideshow", 40012}}},
                                       {"&Help", {{"&About...", 40006}}, true},
                                   });
}

HWND WindowWithMenu() {
    WNDCLASSA wc{};
    // This class brings its own procedure, which has to add each message to testdrv::Records()
    // itself; without that the WM_COMMAND check would find nothing.
    wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        testdrv::Records().push_back({h, m, w, l});
        return DefWindowProcA(h, m, w, l);
    };
    wc.lpszMenuName = MAKEINTRESOURCEA(kMenu);
    wc.lpszClassName = "MenuOwner";
    RegisterClassA(&wc);
    HWND hwnd = CreateWindowExA(0, "MenuOwner", "menu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400,
                                300, nullptr, nullptr, nullptr, nullptr);
    testdrv::Pump();
    return hwnd;
}

QMenuBar* BarOf(HWND hwnd) {
    QWidget* frame = platform::qt::FrameOf(hwnd);
    if (!frame)
        return nullptr;
    // Looks at direct children only, so a bar nested in the corner of the main one is not taken
    // for it.
    for (QObject* child : frame->children())
        if (auto* bar = dynamic_cast<QMenuBar*>(child))
            return bar;
    return nullptr;
}

QMenu* MenuTitled(const QMenuBar* bar, const char* title) {
    // Titles are compared with their ampersand: the first menu would be found as "&File", not
    // "File".
    for (QObject* child : bar->children())
        if (auto* menu = dynamic_cast<QMenu*>(child); menu && menu->title() == title)
            return menu;
    return nullptr;
}

std::vector<std::string> Titles(const QMenuBar* bar) {
    std::vector<std::string> out;
    for (QAction* a : bar->actions())
        out.push_back(a->text().toStdString());
    return out;
}

TEST(MenuBar, ClassMenuBecomesTheBarAndItemsPostTheirCommand) {
    RegisterTestMenu();
    HWND hwnd = WindowWithMenu();
    ASSERT_NE(hwnd, nullptr);
    QMenuBar* bar = BarOf(hwnd);
    ASSERT_NE(bar, nullptr);
    // Three menus are registered, but the one marked true sits in a second bar, the corner widget,
    // which leaves two titles here.
    EXPECT_EQ(Titles(bar), (std::vector<std::string>{"&File", "Features"}));
    auto* right = dynamic_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(right, nullptr) << "Help stands at the right end";
    EXPECT_EQ(Titles(right), (std::vector<std::string>{"&Help"}));

    QMenu* features = MenuTitled(bar, "Features");
    ASSERT_NE(features, nullptr);
    // Drops the messages of window creation, so that the count of one below covers the trigger
    // alone.
    testdrv::ClearRecords();
    features->actions()[0]->trigger();
    testdrv::Pump();
    auto commands = testdrv::Records(hwnd, WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    // Comparing the whole wParam also proves that its high word is 0, which with a zero lParam
    // marks a menu command rather than a control's notification.
    EXPECT_EQ(commands[0].wParam, WPARAM{40012});
    EXPECT_EQ(commands[0].lParam, 0);
    DestroyWindow(hwnd);
}

TEST(MenuBar, HandlesComeFromRegisteredNumbersOnly) {
    RegisterTestMenu();
    EXPECT_EQ(LoadMenuA(nullptr, MAKEINTRESOURCEA(105)), nullptr);
    // The registered number spelled as a string gives null too.
    EXPECT_EQ(LoadMenuA(nullptr, "#104"), nullptr);
    HMENU first = LoadMenuA(nullptr, MAKEINTRESOURCEA(kMenu));
    HMENU second = LoadMenuA(nullptr, MAKEINTRESOURCEA(kMenu));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second) << "each load is a menu of its own";
}

} // namespace

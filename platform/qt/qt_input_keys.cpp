// Key presses and releases become WM_KEYDOWN/WM_KEYUP (with Alt: WM_SYSKEYDOWN/WM_SYSKEYUP)
// for our focus window, or for the top-level window when the focus lies elsewhere.
#include "platform/messages/message_queue.h"
#include "platform/qt/qt_input.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_window_bridge.h"
#include "platform/window/window_focus.h"

#include <QKeyEvent>

#include <iterator>

namespace platform::qt {
namespace {

struct KeyCode {
    int qt;
    int vk;
};

// Searched from the front in both directions, so order matters where two Qt keys share a code:
// VK_TAB gives Key_Tab rather than Key_Backtab, and VK_RETURN gives Key_Return rather than
// Key_Enter.
constexpr KeyCode kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},   {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},      {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},     {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},        {Qt::Key_Left, VK_LEFT},     {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},      {Qt::Key_Down, VK_DOWN},     {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
};

// Bits of a key message's lParam: repeat count 1, Alt held, key was down, key released.
constexpr LPARAM kRepeatOne = 1;
constexpr LPARAM kAltDown = LPARAM{1} << 29;
constexpr LPARAM kWasDown = LPARAM{1} << 30;
constexpr LPARAM kReleased = LPARAM{1} << 31;

unsigned ModifiersOf(const QKeyEvent& e) {
    unsigned held = 0;
    // Qt reports Shift+Tab as Key_Backtab, which the table turns into plain VK_TAB; counting Shift
    // here keeps the two apart.
    if ((e.modifiers() & Qt::ShiftModifier) || e.key() == Qt::Key_Backtab)
        held |= kShiftHeld;
    if (e.modifiers() & Qt::ControlModifier)
        held |= kControlHeld;
    if (e.modifiers() & Qt::AltModifier)
        held |= kAltHeld;
    return held;
}

// The focus window gets the key only if it shares the receiver's top-level window; otherwise that
// top-level window gets it.
HWND KeyTarget(QWidget* receiver) {
    HWND top = TopLevelOf(WindowOfWidget(receiver));
    HWND focus = FocusWindow();
    return focus && TopLevelOf(focus) == top ? focus : top;
}

} // namespace

int VirtualKeyOf(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey; // the Qt codes of letters and digits are their ASCII codes
    // Function keys are consecutive in both numberings, so F5 becomes VK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + (qtKey - Qt::Key_F1);
    for (const KeyCode& k : kKeys)
        if (k.qt == qtKey)
            return k.vk;
    return 0;
}

// The reverse of VirtualKeyOf, except that keys sharing a code come back as the first one in the
// table.
int QtKeyOf(int virtualKey) {
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return virtualKey;
    if (virtualKey >= VK_F1 && virtualKey <= VK_F12)
        return Qt::Key_F1 + (virtualKey - VK_F1);
    for (const KeyCode& k : kKeys)
        if (k.vk == virtualKey)
            return k.qt;
    return 0;
}

// Returns false if the key has no code or there is no target window, and true once the key is
// dealt with, even when it is dropped for a disabled window.
bool PostKeyEvent(QWidget* receiver, QKeyEvent* e) {
    int vk = VirtualKeyOf(e->key());
    HWND target = KeyTarget(receiver);
    if (!vk || !target)
        return false;
    if (!IsWindowEnabled(TopLevelOf(target)))
        return true; // a disabled window takes no keys
    bool press = e->type() == QEvent::KeyPress;
    // Alt itself counts as a system key whether or not the event's modifiers include it.
    bool alt = (e->modifiers() & Qt::AltModifier) || vk == VK_MENU;
    UINT message = press ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    // Examples: a first press of A gives 0x00000001, its auto-repeat 0x40000001, and a first press
    // with Alt held 0x20000001. A release without Alt sets bits 30 and 31 as well as the count.
    LPARAM flags = kRepeatOne | (alt ? kAltDown : 0);
    if (!press)
        flags |= kWasDown | kReleased;
    else if (e->isAutoRepeat())
        flags |= kWasDown;
    // The typed text travels with the press; a release carries an empty string, so no character is
    // delivered twice.
    std::string text = press ? e->text().toStdString() : std::string();
    PostFromQt(target, message, static_cast<WPARAM>(vk), flags, std::move(text), ModifiersOf(*e));
    return true;
}

} // namespace platform::qt

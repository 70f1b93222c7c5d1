// GetMessageA, PeekMessageA, TranslateMessage, DispatchMessageA and the posting and sending
// of messages.
#include "platform/messages/message_loop_internal.h"
#include "platform/messages/ui_thread_internal.h"
#include "platform/messages/window_object.h"
#include "platform/window_backend.h"

namespace platform {
namespace {

// The key message last taken, with the text it typed, for TranslateMessage.
TakenMessage lastKey;
// The modifiers held with the key message last taken, for GetKeyState.
unsigned heldModifiers = 0;

// Qt events are handled at least this often while messages keep the loop busy, so that
// input and presents are not starved by a stream of posted messages or timers.
constexpr auto kQtPumpInterval = std::chrono::milliseconds(5);
Clock::time_point lastQtPump;

void PumpQt() {
    backend::ProcessPending();
    lastQtPump = Clock::now();
}

// A key's state as GetKeyState gives it while the key is down: the high bit.
constexpr SHORT kKeyDown = -0x8000;

bool IsKeyMessage(UINT message) {
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN ||
           message == WM_SYSKEYUP;
}

std::optional<TakenMessage> Taken(std::optional<TakenMessage> m) {
    if (m && IsKeyMessage(m->msg.message))
        heldModifiers = m->modifiers;
    if (m && (m->msg.message == WM_KEYDOWN || m->msg.message == WM_SYSKEYDOWN))
        lastKey = *m;
    return m;
}

unsigned ModifierOf(int virtualKey) {
    switch (virtualKey) {
    case VK_SHIFT:
        return kShiftHeld;
    case VK_CONTROL:
        return kControlHeld;
    case VK_MENU:
        return kAltHeld;
    default:
        return 0;
    }
}

bool SameMsg(const MSG& a, const MSG& b) {
    return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam &&
           a.lParam == b.lParam && a.time == b.time;
}

// Decodes one UTF-8 sequence at s[i]; returns its code point and advances i.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i++);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra ? (c & (0x3F >> extra)) : c;
    for (; extra > 0 && i < s.size() && (byte(i) & 0xC0) == 0x80; --extra)
        cp = (cp << 6) | (byte(i++) & 0x3F);
    return cp;
}

} // namespace

std::optional<TakenMessage> WaitForMessage(const MessageFilter& filter,
                                           const std::function<bool()>& stop) {
    BindInterfaceThread();
    for (;;) {
        ServeInterfaceCalls();
        if (Clock::now() - lastQtPump >= kQtPumpInterval)
            PumpQt();
        if (auto m = TakeMessage(filter, true))
            return Taken(std::move(m));
        PumpQt();
        if (auto m = TakeMessage(filter, true))
            return Taken(std::move(m));
        if (stop && stop())
            return std::nullopt;
        backend::WaitForEvents(MillisecondsToNextTimer());
    }
}

LRESULT CallProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto w = LookupWindow(hwnd);
    if (!w || !w->proc)
        return 0;
    // w stays alive until the procedure returns, even if it destroys its own window.
    return w->proc(hwnd, message, wParam, lParam);
}

} // namespace platform

using namespace platform;

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (!msg)
        return FALSE;
    auto m = WaitForMessage({hwnd, filterMin, filterMax}, nullptr);
    *msg = m->msg;
    return msg->message != WM_QUIT;
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    if (!msg)
        return FALSE;
    BindInterfaceThread();
    ServeInterfaceCalls();
    PumpQt();
    auto m = TakeMessage({hwnd, filterMin, filterMax}, (removeFlags & PM_REMOVE) != 0);
    if (!m)
        return FALSE;
    *msg = Taken(std::move(m))->msg;
    return TRUE;
}

SHORT GetKeyState(int virtualKey) {
    unsigned modifier = ModifierOf(virtualKey);
    return modifier && OnInterfaceThread() && (heldModifiers & modifier) ? kKeyDown : 0;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    if (msg->message != WM_KEYDOWN || !SameMsg(*msg, lastKey.msg) || lastKey.text.empty())
        return TRUE;
    std::vector<char32_t> chars;
    for (std::size_t i = 0; i < lastKey.text.size();)
        chars.push_back(NextCodePoint(lastKey.text, i));
    // PostNext puts each in front, so go backwards to keep the typed order.
    for (auto it = chars.rbegin(); it != chars.rend(); ++it)
        if (*it != 0x7F)
            PostNext(MSG{msg->hwnd, WM_CHAR, *it, msg->lParam, msg->time, msg->pt});
    lastKey = {};
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg || !msg->hwnd)
        return 0;
    return CallProcedure(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !LookupWindow(hwnd))
        return FALSE;
    PostToQueue(MSG{hwnd, message, wParam, lParam, MessageTime(), {0, 0}});
    return TRUE;
}

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!LookupWindow(hwnd))
        return 0;
    return OnInterface([&] { return CallProcedure(hwnd, message, wParam, lParam); });
}

void PostQuitMessage(int exitCode) {
    PostQuit(exitCode);
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT milliseconds, TIMERPROC proc) {
    if (proc || id == 0 || !LookupWindow(hwnd))
        return 0;
    StartTimer(hwnd, id, milliseconds);
    return id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    return StopTimer(hwnd, id) ? TRUE : FALSE;
}

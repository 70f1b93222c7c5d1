// Modal dialogs from templates: building the window and its controls, the dialog's own
// handling of the messages its procedure leaves, the keys of dialog navigation, and the
// modal run.
#include "platform/controls/dialog_internal.h"
#include "platform/controls/dialog_units.h"
#include "platform/messages/ui_thread_internal.h"
#include "platform/messages/window_object.h"
#include "platform/win_controls.h"
#include "platform/win_gdi.h"

#include <map>

namespace platform {
namespace {

constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

// Lives on RunDialog's stack for one run; the map below only points to it. EndDialog fills in
// ended and result, and the modal loop polls ended to know when to stop.
struct DialogState {
    DLGPROC proc = nullptr;
    bool ended = false;
    INT_PTR result = 0;
};

// The running dialogs; interface thread.
std::map<HWND, DialogState*>& States() {
    static std::map<HWND, DialogState*> states;
    return states;
}

DialogState* StateOf(HWND dialog) {
    auto it = States().find(dialog);
    return it == States().end() ? nullptr : it->second;
}

// The font of the template, made for the dialog's life.
class DialogFont {
  public:
    // A negative height asks for character height rather than cell height. Points become pixels at
    // 96 per inch, rounded by adding half of 72: 8 points give (768 + 36) / 72, so 11 pixels.
    explicit DialogFont(const DialogTemplate& t)
        : font_(CreateFontA(-(t.pointSize * kPixelsPerInch + kPointsPerInch / 2) / kPointsPerInch,
                            0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                            t.fontFace.c_str())) {}
    ~DialogFont() { DeleteObject(font_); }
    DialogFont(const DialogFont&) = delete;
    DialogFont& operator=(const DialogFont&) = delete;
    HFONT Get() const { return font_; }

  private:
    HFONT font_;
};

// Destroys the dialog however its run ends, and gives the focus back to where it was.
class DialogWindow {
  public:
    DialogWindow(HWND hwnd, HWND previousFocus) : hwnd_(hwnd), previousFocus_(previousFocus) {}
    ~DialogWindow() {
        DestroyWindow(hwnd_);
        if (IsWindow(previousFocus_))
            SetFocus(previousFocus_);
    }
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

  private:
    HWND hwnd_;
    HWND previousFocus_;
};

// The template's client size in pixels, the frame added, centred or placed by the template.
void PlaceDialog(HWND dialog, const DialogTemplate& t, const DialogBaseUnits& base, HWND owner) {
    int width = HorizontalPixels(base, t.cx);
    int height = VerticalPixels(base, t.cy);
    RECT client{};
    GetClientRect(dialog, &client);
    RECT outer{};
    GetWindowRect(dialog, &outer);
    width += (outer.right - outer.left) - client.right;
    height += (outer.bottom - outer.top) - client.bottom;
    POINT at{HorizontalPixels(base, t.x), VerticalPixels(base, t.y)};
    // DS_CENTER overrides the template's position and centres the dialog on the screen. Otherwise
    // the position is relative to the owner's client area, or to the screen when there is no
    // owner.
    if (t.style & DS_CENTER)
        at = {(GetSystemMetrics(SM_CXSCREEN) - width) / 2,
              (GetSystemMetrics(SM_CYSCREEN) - height) / 2};
    else if (owner)
        ClientToScreen(owner, &at);
    MoveWindow(dialog, at.x, at.y, width, height, FALSE);
}

void CreateItems(HWND dialog, const DialogTemplate& t, const DialogBaseUnits& base,
                 HINSTANCE instance, HFONT font) {
    for (const DialogItemTemplate& item : t.items) {
        HWND control = CreateWindowExA(
            0, item.className.c_str(), item.text.c_str(), WS_CHILD | WS_VISIBLE | item.style,
            HorizontalPixels(base, item.x), VerticalPixels(base, item.y),
            HorizontalPixels(base, item.cx), VerticalPixels(base, item.cy), dialog,
            reinterpret_cast<HMENU>(static_cast<std::intptr_t>(item.id)), instance, nullptr);
        if (control)
            SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

INT_PTR RunDialog(const DialogTemplate& t, HINSTANCE instance, HWND owner, DLGPROC proc,
                  LPARAM param) {
    DialogState state{proc};
    DialogFont font(t);
    DialogBaseUnits base = BaseUnitsOf(font.Get());
    HWND previousFocus = GetFocus();
    // Created with no size, since the frame can only be measured on an existing window;
    // PlaceDialog sizes it. The state travels as the creation parameter, which DialogProc picks up
    // in WM_CREATE.
    HWND dialog = CreateWindowExA(0, kDialogClassName, t.caption.c_str(), WS_POPUP | t.style, 0, 0,
                                  0, 0, owner, nullptr, instance, &state);
    if (!dialog)
        return -1;
    // Declared after state and font so that it is destroyed first: destroying the window still
    // sends messages that reach state, and the controls were given the font.
    DialogWindow window(dialog, previousFocus);
    PlaceDialog(dialog, t, base, owner);
    CreateItems(dialog, t, base, instance, font.Get());
    HWND first = NextTabStop(dialog, nullptr, false);
    // Sent once the controls exist and before ShowWindow. A nonzero answer lets the first tab stop
    // take the focus; zero leaves the focus where the procedure put it.
    bool focusFirst =
        SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param) != 0;
    // The procedure may already have called EndDialog from WM_INITDIALOG; showing the dialog and
    // running the loop are then skipped.
    if (!state.ended) {
        ShowWindow(dialog, SW_SHOW);
        if (focusFirst)
            SetFocus(first ? first : dialog);
        // A procedure that destroys its own dialog ends the run too.
        RunModalLoop(dialog, [&state, dialog] { return state.ended || !IsWindow(dialog); });
    }
    return state.ended ? state.result : 0;
}

} // namespace

bool IsRunningDialog(HWND dialog) {
    DialogState* state = StateOf(dialog);
    return state && !state->ended;
}

void SendDialogCommand(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

LRESULT DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Stored before the lookup below, so the procedure gets WM_CREATE too; messages that come
    // earlier find no state and go to the default handling.
    if (message == WM_CREATE)
        States()[hwnd] = static_cast<DialogState*>(
            reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
    DialogState* state = StateOf(hwnd);
    // Only the map entry goes; the pointer fetched above still lets the procedure see this last
    // message.
    if (message == WM_NCDESTROY)
        States().erase(hwnd);
    if (state && state->proc)
        if (INT_PTR handled = state->proc(hwnd, message, wParam, lParam))
            return handled;
    switch (message) {
    case WM_CLOSE:
        // Closing does not destroy the window here: the procedure gets IDCANCEL, as from Escape,
        // and decides whether to end the run.
        SendDialogCommand(hwnd, IDCANCEL);
        return 0;
    case WM_KEYDOWN:
        HandleDialogKey(hwnd, wParam);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

} // namespace platform

using namespace platform;

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                        LPARAM param) {
    if (owner && !IsWindow(owner))
        return -1;
    auto t = FindDialogResource(templateName);
    if (!t)
        return -1;
    return OnInterface([&] { return RunDialog(*t, instance, owner, proc, param); });
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    // The map has no lock, so a call from another thread gets FALSE. Ending only marks the state;
    // RunDialog destroys the window after its loop stops, and a second call before that replaces
    // the result.
    DialogState* state = OnInterfaceThread() ? StateOf(dialog) : nullptr;
    if (!state)
        return FALSE;
    state->ended = true;
    state->result = result;
    return TRUE;
}

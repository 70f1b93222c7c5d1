/*
 * Registers the built-in control classes and the dialog class from one table that pairs each name
 * with its window procedure. This has to run before DialogBoxParamA or the program creates a
 * window of these classes.
 */
#include "platform/window/system_classes.h"

#include "platform/control_backend.h"
#include "platform/controls/dialog_internal.h"
#include "platform/win_gdi.h"
#include "platform/win_window.h"

namespace platform {
namespace {

struct SystemClass {
    const char* name;
    WNDPROC proc;
    int background; // system colour index
};

constexpr SystemClass kClasses[] = {
    {"BUTTON", ButtonProc, COLOR_BTNFACE},
    {"EDIT", EditProc, COLOR_BTNFACE}, // an editable box paints its own white
    {"STATIC", StaticProc, COLOR_BTNFACE},
    {"SCROLLBAR", ScrollBarControlProc, COLOR_BTNFACE},
    {kDialogClassName, DialogProc, COLOR_BTNFACE},
};

} // namespace

void RegisterSystemClasses() {
    for (const SystemClass& c : kClasses) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = c.proc;
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        // A class background may be a system colour index plus one in place of a brush handle; the
        // added one keeps index 0 distinct from no brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(c.background + 1));
        wc.lpszClassName = c.name;
        RegisterClassA(&wc);
    }
}

} // namespace platform

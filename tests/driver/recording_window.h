// Windows for tests of the layer: a class whose procedure records every message and hands
// it to the test's handler, or to DefWindowProcA.
#pragma once

#include "platform/win32.h"

#include <functional>
#include <optional>
#include <vector>

namespace testdrv {

struct Record {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Returns a result to handle the message, nothing to leave it to DefWindowProcA.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

// Registers (once) a recording class of that name and style and background.
void RegisterRecordingClass(const char* name, UINT style = 0,
                            HBRUSH background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
// Sets the handler for all recording windows (null: DefWindowProcA only).
void SetHandler(Handler handler);

// Every message recording windows got, in order; Records(hwnd, message) filters them.
std::vector<Record>& Records();
std::vector<Record> Records(HWND hwnd, UINT message);
std::vector<UINT> MessagesOf(HWND hwnd);
void ClearRecords();

// A shown top-level window of a recording class (registered as "Recorder" when needed).
HWND NewTopLevel(int clientWidth = 300, int clientHeight = 200, const char* cls = "Recorder");
// A shown child window of a recording class.
HWND NewChild(HWND parent, int x, int y, int width, int height, DWORD style = 0,
              const char* cls = "Recorder");

} // namespace testdrv

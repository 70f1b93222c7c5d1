/*
 * Gives tests windows whose messages are all written to one shared list, in order of arrival. The
 * window procedure records first, then offers the message to the test's handler, and falls back to
 * DefWindowProcA. The list and the handler serve every window of these classes and outlive a
 * single test, so a test clears or replaces them itself.
 */
#include "tests/driver/recording_window.h"

#include "tests/driver/driver.h"

#include <gtest/gtest.h>

namespace testdrv {
namespace {

Handler& TheHandler() {
    static Handler h;
    return h;
}

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Records().push_back({hwnd, message, wParam, lParam});
    // An empty optional means the handler leaves the message alone; a result of 0 is an answer and
    // ends it here.
    if (Handler& h = TheHandler())
        if (std::optional<LRESULT> r = h(hwnd, message, wParam, lParam))
            return *r;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace

void RegisterRecordingClass(const char* name, UINT style, HBRUSH background) {
    WNDCLASSA wc{};
    wc.style = style;
    wc.lpfnWndProc = RecordingProc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    RegisterClassA(&wc);
}

void SetHandler(Handler handler) {
    TheHandler() = std::move(handler);
}

std::vector<Record>& Records() {
    static std::vector<Record> records;
    return records;
}

// Returns copies, so the result stays valid while further messages make the list grow.
std::vector<Record> Records(HWND hwnd, UINT message) {
    std::vector<Record> out;
    for (const Record& r : Records())
        if (r.hwnd == hwnd && r.message == message)
            out.push_back(r);
    return out;
}

std::vector<UINT> MessagesOf(HWND hwnd) {
    std::vector<UINT> out;
    for (const Record& r : Records())
        if (r.hwnd == hwnd)
            out.push_back(r.message);
    return out;
}

void ClearRecords() {
    Records().clear();
}

HWND NewTopLevel(int clientWidth, int clientHeight, const char* cls) {
    // Done on each call; registering the name again fails, which is ignored, and the first class
    // stays in use.
    RegisterRecordingClass("Recorder");
    // CreateWindowExA takes the outer size, so the additions allow for the frame around the wanted
    // client area.
    HWND hwnd =
        CreateWindowExA(0, cls, "test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, clientWidth + 6,
                        clientHeight + 25, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(hwnd, nullptr);
    // Creation messages and the first paint are in the records by the time the handle is returned.
    Pump();
    return hwnd;
}

HWND NewChild(HWND parent, int x, int y, int width, int height, DWORD style, const char* cls) {
    RegisterRecordingClass("Recorder");
    HWND hwnd = CreateWindowExA(0, cls, nullptr, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                                parent, nullptr, nullptr, nullptr);
    EXPECT_NE(hwnd, nullptr);
    Pump();
    return hwnd;
}

} // namespace testdrv

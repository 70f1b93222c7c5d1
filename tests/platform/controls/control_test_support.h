// Shared by the control tests: controls on a recording top-level window, and what they
// report to it.
#pragma once

#include "platform/qt/qt_control_widget.h"
#include "platform/qt/qt_window_bridge.h"
#include "tests/driver/driver.h"
#include "tests/driver/recording_window.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace controltest {

// A shown control with identifier id, child of parent.
inline HWND NewControl(HWND parent, const char* cls, const char* text, DWORD style, RECT at,
                       int id) {
    HWND hwnd =
        CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, at.left, at.top,
                        at.right - at.left, at.bottom - at.top, parent,
                        reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
    EXPECT_NE(hwnd, nullptr) << cls;
    testdrv::Pump();
    return hwnd;
}

// The notifications parent got, as (identifier, code, control).
struct Notice {
    int id;
    int code;
    HWND control;
    bool operator==(const Notice&) const = default;
};

inline std::vector<Notice> Notices(HWND parent, UINT message = WM_COMMAND) {
    std::vector<Notice> out;
    for (const testdrv::Record& r : testdrv::Records(parent, message))
        out.push_back({LOWORD(r.wParam), HIWORD(r.wParam), reinterpret_cast<HWND>(r.lParam)});
    return out;
}

// The Qt widget a control keeps inside its client area.
template <typename T> T* WidgetOf(HWND control) {
    return platform::qt::ControlWidget<T>(control);
}

class ControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        top_ = testdrv::NewTopLevel(400, 300);
        testdrv::ClearRecords();
    }
    void TearDown() override {
        DestroyWindow(top_);
        testdrv::SetHandler(nullptr);
    }
    HWND top_ = nullptr;
};

} // namespace controltest

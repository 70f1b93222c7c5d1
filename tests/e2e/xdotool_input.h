// Input as a user gives it, through xdotool on the test's display: pointer and keys go
// through the server's XTEST extension, so the program sees real device events.
#pragma once

#include "tests/e2e/x_windows.h"
#include <string>
#include <vector>

namespace e2e {

class XdotoolInput {
  public:
    explicit XdotoolInput(std::string display) : display_(std::move(display)) {}

    // A click at root coordinates, once the pointer is there.
    bool Click(int x, int y, int button = 1) const;
    // The wheel turned notches away from the user (negative: towards) with the pointer at
    // root coordinates. The move is not waited for: the pointer may be there already, and
    // a synchronous move then waits for ever.
    bool Wheel(int x, int y, int notches) const;
    // Two left clicks there, close enough together for a double click.
    bool DoubleClick(int x, int y) const;
    // Keys by their X names: "Down", "Page_Down", "F2", "ctrl+a".
    bool Key(const std::string& keys) const;
    bool Focus(XWindow w) const;
    // The window's outer size, as a window manager's resize would set it.
    bool Resize(XWindow w, int width, int height) const;

  private:
    bool Xdotool(const std::vector<std::string>& args) const;
    std::string display_;
};

} // namespace e2e

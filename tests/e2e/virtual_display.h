// A virtual X server of the test's own: Xvfb on a display number the server picks itself,
// so tests running side by side never meet. No window manager runs on it.
#pragma once

#include "tests/e2e/child_process.h"

#include "tests/e2e/x_windows.h"
#include <memory>
#include <string>

namespace e2e {

class VirtualDisplay {
  public:
    explicit VirtualDisplay(int width = 1280, int height = 1024);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", for DISPLAY; empty when the server did not start.
    const std::string& Name() const { return name_; }
    // The test's own connection to the server; null when it did not start.
    XDisplay* Connection() const { return connection_; }
    // Why the server is not there, when it is not.
    const std::string& Error() const { return error_; }

  private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
    XDisplay* connection_ = nullptr;
    std::string error_;
};

} // namespace e2e

#include "tests/e2e/virtual_display.h"

#include <X11/Xlib.h>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace e2e {
namespace {

constexpr std::chrono::milliseconds kStartTimeout{15000};

// A window of the program may go at any moment between two of our requests about it; the
// request then simply finds nothing, instead of ending the test process.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// The display number the server writes to its -displayfd descriptor, read until its line
// ends; empty when the server does not answer in time.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0)
            continue;
        char c;
        if (read(fd, &c, 1) != 1)
            return "";
        if (c == '\n')
            return number;
        number.push_back(c);
    }
    return "";
}

} // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error_ = "no pipe for Xvfb";
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-dpi", "96",
                                 "-nolisten", "tcp", "-noreset"},
        CurrentEnvironment(), "", fds[1]);
    close(fds[1]);
    std::string number = server_->Started() ? ReadDisplayNumber(fds[0]) : "";
    close(fds[0]);
    if (number.empty()) {
        error_ = "Xvfb did not start (is the xvfb package installed?)";
        return;
    }
    name_ = ":" + number;
    XSetErrorHandler(IgnoreError);
    connection_ = XOpenDisplay(name_.c_str());
    if (!connection_)
        error_ = "cannot connect to Xvfb on " + name_;
}

VirtualDisplay::~VirtualDisplay() {
    if (connection_)
        XCloseDisplay(connection_);
    if (server_)
        server_->Stop();
}

} // namespace e2e

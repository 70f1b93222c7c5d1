// A Wayland compositor of the test's own: weston with its headless back end, drawing with
// its software renderer into memory, on a socket in a runtime folder of the test's own, so
// that tests running side by side never meet. Its desktop shell shows no panel and no
// animation, over a plain background. The screen is read with weston's screenshooter.
//
// The headless back end has no seat: no keyboard and no pointer reach its clients, and it
// never asks a window to close. What a test sends the program, it sends in-process.
#pragma once

#include "tests/e2e/child_process.h"
#include "tests/e2e/screen_image.h"

#include <memory>
#include <optional>
#include <string>

namespace e2e {

// The compositor's background, a colour none of the program's windows paints.
inline constexpr std::uint32_t kWaylandBackground = 0x2A5D8F;

// How long the compositor runs. A test process that is itself a Wayland client must not
// see its compositor go: Qt ends such a process at once. Its compositor ends with it.
enum class CompositorLife { UntilDestroyed, UntilTestProcessEnds };

class WaylandDisplay {
  public:
    // runtimeFolder becomes the compositor's XDG_RUNTIME_DIR (created, mode 0700); scale is
    // its output's, each of the screen's 1024 x 768 logical pixels scale x scale pixels.
    explicit WaylandDisplay(const std::string& runtimeFolder,
                            CompositorLife life = CompositorLife::UntilDestroyed, int scale = 1);
    ~WaylandDisplay();
    WaylandDisplay(const WaylandDisplay&) = delete;
    WaylandDisplay& operator=(const WaylandDisplay&) = delete;

    // The socket's name, for WAYLAND_DISPLAY; empty when the compositor did not start.
    const std::string& Name() const { return name_; }
    const std::string& RuntimeFolder() const { return runtime_; }
    // Why the compositor is not there, when it is not.
    const std::string& Error() const { return error_; }
    // An environment whose Wayland clients connect to this compositor.
    Environment ClientEnvironment(Environment env) const;

    // The whole screen as the compositor shows it; nothing when the screenshooter fails.
    std::optional<Image> Screen() const;

  private:
    std::unique_ptr<ChildProcess> server_;
    CompositorLife life_;
    std::string runtime_;
    std::string name_;
    std::string error_;
};

// Whether a test must run where the compositor cannot start (under CI=true), instead of
// skipping.
bool WaylandMustRun();

// The smallest rectangle holding every pixel of screen that is not the background; empty
// (width 0) when there is none.
Rect DrawnArea(const Image& screen);

} // namespace e2e

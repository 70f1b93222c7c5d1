/*
 * Runs a headless weston for a test and reads its screen back as an Image. The constructor writes
 * the settings, starts the server and waits until its socket accepts a connection; only then is
 * the name set that ClientEnvironment gives to clients. Screen runs the screenshot tool as such a
 * client, and DrawnArea finds what stands out from the background colour that the settings and the
 * search share.
 */
#include "tests/e2e/wayland_display.h"

#include "tests/driver/sandbox.h"
#include "tests/e2e/scene.h"

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace e2e {
namespace {

// No panel, no lock, no animation (a window appears at once, whole), no input method; the
// background is one colour, so that the windows stand out from it.
std::string ShellSettings() {
    char background[16];
    std::snprintf(background, sizeof background, "0xff%06x", kWaylandBackground);
    return std::string("[core]\nidle-time=0\n") + "[shell]\nbackground-color=" + background +
           "\npanel-position=none\nlocking=false\nanimation=none\nstartup-animation=none\n"
           "close-animation=none\nfocus-animation=none\n[input-method]\npath=\n";
}

// Whether a client can connect to the socket at path.
bool Listening(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for a closing zero: where sun_path has 108 bytes, 107 characters
    // are the most that pass. The zeroed address supplies that terminator.
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

Image FromQImage(const QImage& shot) {
    // In this format a pixel reads as 0xffRRGGBB; the mask below drops the top byte, so that
    // colours compare equal to plain 0xRRGGBB constants.
    const QImage rgb = shot.convertToFormat(QImage::Format_RGB32);
    Image image(rgb.width(), rgb.height(), 0);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            image.pixels[static_cast<std::size_t>(y) * rgb.width() + x] =
                rgb.pixel(x, y) & 0xFFFFFFu;
    return image;
}

} // namespace

WaylandDisplay::WaylandDisplay(const std::string& runtimeFolder, CompositorLife life, int scale)
    : life_(life), runtime_(runtimeFolder) {
    // The result is not checked, so a folder that already exists is used as it is.
    mkdir(runtime_.c_str(), 0700);
    const std::string settings = runtime_ + "/weston.ini";
    testdrv::Sandbox::WriteFile(settings, ShellSettings());
    const std::string socket = "wayland-" + std::to_string(getpid());
    Environment env = CurrentEnvironment();
    SetVariable(env, "XDG_RUNTIME_DIR", runtime_);
    RemoveVariable(env, "WAYLAND_DISPLAY");
    RemoveVariable(env, "DISPLAY");
    // --debug lets the screenshooter, an ordinary client, read the screen.
    std::vector<std::string> command{"weston",        "--backend=headless-backend.so",
                                     "--use-pixman",  "--socket=" + socket,
                                     "--width=1024",  "--height=768",
                                     "--idle-time=0", "--config=" + settings,
                                     "--debug",       "--scale=" + std::to_string(scale)};
    // setpriv sets the signal and then becomes weston in the same process, so server_ still refers
    // to the compositor itself.
    if (life_ == CompositorLife::UntilTestProcessEnds)
        command.insert(command.begin(), {"setpriv", "--pdeathsig", "TERM"});
    server_ = std::make_unique<ChildProcess>(command, env, runtime_ + "/weston.log");
    const std::string path = runtime_ + "/" + socket;
    // The wait also ends when weston exits, which saves waiting out the patience on a failed
    // start; hence the socket is tried once more afterwards.
    if (!server_->Started() || !PollUntil([&] { return Listening(path) || !server_->Running(); }) ||
        !Listening(path)) {
        error_ = "weston did not start (are the weston and qt6-wayland packages installed?); "
                 "its log: " +
                 testdrv::Sandbox::ReadFile(runtime_ + "/weston.log");
        return;
    }
    name_ = socket;
}

WaylandDisplay::~WaylandDisplay() {
    if (!server_)
        return;
    if (life_ == CompositorLife::UntilDestroyed)
        server_->Stop();
    else
        server_->Disown(); // setpriv's parent-death signal ends it with this process
}

// Works on its own copy of the environment. Without DISPLAY a client cannot fall back to an X
// server and appear there instead.
Environment WaylandDisplay::ClientEnvironment(Environment env) const {
    SetVariable(env, "XDG_RUNTIME_DIR", runtime_);
    SetVariable(env, "WAYLAND_DISPLAY", name_);
    RemoveVariable(env, "DISPLAY");
    return env;
}

std::optional<Image> WaylandDisplay::Screen() const {
    const std::string folder = runtime_ + "/screenshots";
    // Emptied before each shot, so that a picture left by an earlier call cannot be taken for the
    // new one.
    std::filesystem::remove_all(folder);
    mkdir(folder.c_str(), 0700);
    Environment env = ClientEnvironment(CurrentEnvironment());
    SetVariable(env, "XDG_PICTURES_DIR", folder);
    if (Run({"weston-screenshooter"}, env).status != 0)
        return std::nullopt;
    // The file's name is not assumed: the first entry that loads as a PNG is the shot, and none
    // gives nullopt.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        QImage shot;
        if (shot.load(QString::fromStdString(entry.path().string()), "PNG"))
            return FromQImage(shot);
    }
    return std::nullopt;
}

// Only the exact value "true" counts; an unset CI or a value such as "1" gives false.
bool WaylandMustRun() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

// The smallest rectangle around the pixels that differ from the background. If they span x 10 to
// 13 and y 20 to 24, the result is {10, 20, 4, 5}, since both ends are included.
Rect DrawnArea(const Image& screen) {
    int left = screen.width, top = screen.height, right = -1, bottom = -1;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            if (screen.At(x, y) != kWaylandBackground) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // right keeps its -1 when no pixel differs; without this case a blank 1024 x 768 screen would
    // give a width of -1024.
    if (right < 0)
        return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace e2e

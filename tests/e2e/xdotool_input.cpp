/*
 * Turns each input action into one run of xdotool, whose chained arguments keep a pointer move and
 * its clicks in order within a single process. A shared runner points it at the test's display
 * with a 20-second limit. The returned value tells whether xdotool succeeded, not how the program
 * under test reacted.
 */
#include "tests/e2e/xdotool_input.h"

#include "tests/e2e/child_process.h"

#include <gtest/gtest.h>

namespace e2e {

bool XdotoolInput::Xdotool(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    Environment env = CurrentEnvironment();
    SetVariable(env, "DISPLAY", display_);
    const RunResult result = Run(argv, env, std::chrono::seconds(20));
    // This failure is not fatal: the test runs on, and the caller may check the result. The
    // message needs args to hold at least the command.
    if (result.status != 0)
        ADD_FAILURE() << "xdotool " << args.front() << " failed (" << result.status
                      << "): " << result.err;
    return result.status == 0;
}

bool XdotoolInput::Click(int x, int y, int button) const {
    return Xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y), "click",
                    std::to_string(button)});
}

bool XdotoolInput::Wheel(int x, int y, int notches) const {
    // X reports the wheel as buttons: -3 becomes three clicks of button 5, 100 ms apart, after a
    // 0.2 s pause for the pointer.
    const char* button = notches > 0 ? "4" : "5";
    return Xdotool({"mousemove", std::to_string(x), std::to_string(y), "sleep", "0.2", "click",
                    "--repeat", std::to_string(notches > 0 ? notches : -notches), "--delay", "100",
                    button});
}

bool XdotoolInput::DoubleClick(int x, int y) const {
    return Xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y), "click",
                    "--repeat", "2", "--delay", "60", "1"});
}

bool XdotoolInput::Key(const std::string& keys) const {
    return Xdotool({"key", "--delay", "20", keys});
}

bool XdotoolInput::Focus(XWindow w) const {
    return Xdotool({"windowfocus", "--sync", std::to_string(w)});
}

bool XdotoolInput::Resize(XWindow w, int width, int height) const {
    return Xdotool(
        {"windowsize", "--sync", std::to_string(w), std::to_string(width), std::to_string(height)});
}

} // namespace e2e

// The layer's help window as a user meets it, for tests: what it shows, its links and its
// buttons.
#pragma once

#include <string>

namespace testdrv {

struct ShownHelp {
    bool open = false;
    std::string title; // the window's title
    std::string topic; // the name of the topic shown
};

ShownHelp HelpWindow();
// Clicks the first link whose text is text; false when the topic shows no such link.
bool ClickHelpLink(const std::string& text);
// Clicks the button whose text is text ("&Back"); false when there is none or it is disabled.
bool ClickHelpButton(const std::string& text);
// Closes the help window, as its close button does.
void CloseHelpWindow();

// The text of the help viewer's message box while it is open, else empty; and closing it.
std::string HelpProblem();
void CloseHelpProblem();

} // namespace testdrv

// What WinHelpA asks of the Qt side: the help window (platform/qt/qt_help_window.cpp).
#pragma once

#include "platform/win_types.h"

#include <memory>
#include <string>

namespace platform {

struct HelpBook; // platform/help/help_book.h
struct HelpTopic;

// Shows topic of book in the one help window of the program, opening it when it is not
// open, and brings it to the front. The window follows links between the book's topics and
// keeps their history; a topic of the book it shows already continues that history.
// Interface thread.
void ShowHelpTopic(std::shared_ptr<const HelpBook> book, const HelpTopic& topic);

// Says what kept a help topic from being shown, in a message box of the help viewer over
// owner's window (may be null). The box does not hold up the caller: like the help window
// it stays open beside the program's windows until the user closes it, and a later problem
// replaces its text. Interface thread.
void ShowHelpProblem(HWND owner, const std::string& text);

} // namespace platform

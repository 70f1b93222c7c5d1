// What WinHelpA asks of the Qt side: the help window (platform/qt/qt_help_window.cpp).
#pragma once

#include "platform/help/help_book.h"

#include <memory>

namespace platform {

// Shows topic of book in the one help window of the program, opening it when it is not
// open, and brings it to the front. The window follows links between the book's topics and
// keeps their history; a topic of the book it shows already continues that history.
// Interface thread.
void ShowHelpTopic(std::shared_ptr<const HelpBook> book, const HelpTopic& topic);

} // namespace platform

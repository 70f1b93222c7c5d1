/*
 * Creates the QApplication once, with static arguments because Qt refers to them throughout its
 * lifetime.
 */
#include "platform/qt/qt_app.h"

#include <QApplication>

namespace platform::qt {

void EnsureApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "ruvimo";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

} // namespace platform::qt

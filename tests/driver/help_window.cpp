/*
 * Finds the help window among Qt's top-level widgets and works it as a user would. No pointer is
 * kept between calls: each function searches again, so a window closed or rebuilt in between does
 * no harm. Links are clicked with mouse events at a point worked out from the document, buttons
 * through their own click. The viewer's problem box is found apart from the browser, by its type
 * and title.
 */
#include "tests/driver/help_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>

namespace testdrv {
namespace {

// A closed window may still exist as a hidden widget, so only a visible one counts.
QTextBrowser* Browser() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* browser = top->findChild<QTextBrowser*>(); browser && top->isVisible())
            return browser;
    return nullptr;
}

// Where the link with that text lies in the browser's viewport.
bool LinkPoint(QTextBrowser* browser, const QString& text, QPoint* at) {
    // Walks the document's paragraphs and the runs of equal formatting in them. A link is matched
    // by the whole text of one run, so one with mixed formatting would not be found by its full
    // text.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor() || fragment.text() != text)
                continue;
            QTextCursor cursor(browser->document());
            // One past the start puts the cursor after the link's first character; at the start
            // itself the point would lie on the link's left edge.
            cursor.setPosition(fragment.position() + 1);
            *at = browser->cursorRect(cursor).center();
            return true;
        }
    return false;
}

QMessageBox* ProblemBox() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = dynamic_cast<QMessageBox*>(top);
            box && box->isVisible() && box->windowTitle() == QStringLiteral("Help"))
            return box;
    return nullptr;
}

// The left button is named in both events; buttons tells the press from the release, being empty
// for the latter.
void Send(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(at), QPointF(to->mapToGlobal(at)), Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(to, &e);
}

} // namespace

ShownHelp HelpWindow() {
    QTextBrowser* browser = Browser();
    if (!browser)
        return {};
    return {true, browser->window()->windowTitle().toStdString(),
            browser->source().path().toStdString()};
}

bool ClickHelpLink(const std::string& text) {
    QTextBrowser* browser = Browser();
    QPoint at;
    if (!browser || !LinkPoint(browser, QString::fromStdString(text), &at))
        return false;
    // The viewport gets the events, since cursorRect gives its coordinates and not those of the
    // browser with its frame.
    Send(browser->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
    Send(browser->viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
    return true;
}

bool ClickHelpButton(const std::string& text) {
    QTextBrowser* browser = Browser();
    if (!browser)
        return false;
    // The text must match with its ampersand, as in "&Back". A disabled button is passed over,
    // because click() would do nothing and true would be wrong.
    for (QPushButton* button : browser->window()->findChildren<QPushButton*>())
        if (button->text() == QString::fromStdString(text) && button->isEnabled()) {
            button->click();
            return true;
        }
    return false;
}

void CloseHelpWindow() {
    if (QTextBrowser* browser = Browser())
        browser->window()->close();
}

std::string HelpProblem() {
    QMessageBox* box = ProblemBox();
    return box ? box->text().toStdString() : std::string();
}

void CloseHelpProblem() {
    if (QMessageBox* box = ProblemBox())
        box->close();
}

} // namespace testdrv

// The help window over a QTextBrowser: one topic of a help book at a time, the book's links
// between topics followed with a history, and "Contents", "Back" and "Forward" buttons.
// Topics are named by "help:" URLs; the browser reads nothing but the book's topics, never a
// file, an image or a style sheet of its own accord, whatever a topic's HTML says.
#include "platform/help_backend.h"

#include "platform/help/help_book.h"
#include "platform/qt/qt_app.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace platform::qt {
namespace {

constexpr const char* kScheme = "help";
constexpr int kWidth = 640;
constexpr int kHeight = 560;

QUrl TopicUrl(const HelpTopic& topic) {
    return QUrl(QString::fromLatin1(kScheme) + ":" + QString::fromStdString(topic.name));
}

class HelpBrowser : public QTextBrowser {
  public:
    void SetBook(std::shared_ptr<const HelpBook> book) { book_ = std::move(book); }

    // The book's topic a URL names, or null: a "help:" URL whose path is a topic's name.
    const HelpTopic* TopicOf(const QUrl& url) const {
        if (!book_ || url.scheme() != QLatin1String(kScheme))
            return nullptr;
        return TopicByName(*book_, url.path().toStdString());
    }

    // Anything but a topic loads as nothing (not null, which would make the document read
    // a local file itself).
    QVariant loadResource(int type, const QUrl& url) override {
        const HelpTopic* topic = type == QTextDocument::HtmlResource ? TopicOf(url) : nullptr;
        if (!topic)
            return QVariant(QByteArray());
        return QVariant(QString::fromStdString(topic->html));
    }

  private:
    std::shared_ptr<const HelpBook> book_;
};

class HelpWindow : public QWidget {
  public:
    HelpWindow();
    void Show(std::shared_ptr<const HelpBook> book, const HelpTopic& topic);

  private:
    void Open(const QUrl& url);
    void FollowLink(const QUrl& url);
    void ShowTitle();

    HelpBrowser* browser_;
    std::shared_ptr<const HelpBook> book_;
};

QPushButton* AddButton(QHBoxLayout* row, const char* text) {
    auto* button = new QPushButton(QString::fromLatin1(text));
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

HelpWindow::HelpWindow() : browser_(new HelpBrowser) {
    setAttribute(Qt::WA_DeleteOnClose);
    resize(kWidth, kHeight);
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    QPushButton* contents = AddButton(row, "&Contents");
    QPushButton* back = AddButton(row, "&Back");
    QPushButton* forward = AddButton(row, "&Forward");
    row->addStretch();
    column->addLayout(row);
    column->addWidget(browser_);
    browser_->setOpenLinks(false);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this,
            [this] { Open(TopicUrl(book_->topics.front())); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) { FollowLink(u); });
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { ShowTitle(); });
}

void HelpWindow::Show(std::shared_ptr<const HelpBook> book, const HelpTopic& topic) {
    const bool sameFile = book_ && book_->file == book->file;
    book_ = std::move(book);
    browser_->SetBook(book_);
    if (!sameFile)
        browser_->clear();
    Open(TopicUrl(topic));
    if (!sameFile)
        browser_->clearHistory();
}

void HelpWindow::Open(const QUrl& url) {
    if (browser_->source() == url)
        browser_->reload(); // the book may have been read anew
    else
        browser_->setSource(url, QTextDocument::HtmlResource);
    ShowTitle();
}

// Only links to the book's own topics are followed.
void HelpWindow::FollowLink(const QUrl& url) {
    if (browser_->TopicOf(url))
        browser_->setSource(url, QTextDocument::HtmlResource);
}

void HelpWindow::ShowTitle() {
    QString title = QString::fromStdString(book_->title.empty() ? "Help" : book_->title);
    if (QString topic = browser_->documentTitle(); !topic.isEmpty())
        title += " - " + topic;
    setWindowTitle(title);
}

QPointer<HelpWindow>& TheWindow() {
    static QPointer<HelpWindow> window;
    return window;
}

} // namespace
} // namespace platform::qt

namespace platform {

void ShowHelpTopic(std::shared_ptr<const HelpBook> book, const HelpTopic& topic) {
    qt::EnsureApplication();
    QPointer<qt::HelpWindow>& window = qt::TheWindow();
    if (!window)
        window = new qt::HelpWindow;
    window->Show(std::move(book), topic);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace platform

// The "EDIT" class over a QLineEdit. A box that cannot scroll sideways refuses typing that
// would pass its right edge, and a multi-line box (one row that cannot scroll) refuses Enter;
// each refusal sends EN_MAXTEXT to the parent, as the platform's edit control does.
#include "platform/control_backend.h"
#include "platform/controls/control_text.h"
#include "platform/qt/qt_control_widget.h"
#include "platform/win_controls.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace platform {
namespace {

// QLineEdit keeps this many pixels free on each side of the text.
constexpr int kLineEditMargin = 2;
// The text cursor's width, which must fit after the last character too.
constexpr int kCursorWidth = 1;

void PostMaxText(HWND hwnd) {
    PostMessageA(GetParent(hwnd), WM_COMMAND,
                 MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(hwnd)), EN_MAXTEXT),
                 reinterpret_cast<LPARAM>(hwnd));
}

class EditBox : public QLineEdit {
  public:
    EditBox(HWND hwnd, DWORD style, QWidget* parent);

    bool TextFits(const QString& text) const {
        return fontMetrics().horizontalAdvance(text) + kCursorWidth <= TextWidth();
    }
    int Advance(const QString& text) const { return fontMetrics().horizontalAdvance(text); }
    HWND Hwnd() const { return hwnd_; }
    // The text as it stood before the edit being validated.
    const QString& Accepted() const { return accepted_; }
    // WM_SETTEXT: the text, the cursor at its start, not modified.
    void SetProgramText(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    int TextWidth() const;
    HWND hwnd_;
    bool refusesEnter_;
    QString accepted_;
};

// Refuses an edit that leaves the text wider than the box unless it makes the text narrower
// (a name set by the program may already be too wide; deleting from it is still allowed).
// Qt takes a refused edit back whole, cursor and selection included.
class EdgeValidator : public QValidator {
  public:
    explicit EdgeValidator(EditBox* box) : QValidator(box), box_(box) {}

    State validate(QString& input, int&) const override {
        if (box_->TextFits(input) || box_->Advance(input) < box_->Advance(box_->Accepted()))
            return Acceptable;
        if (input == box_->Accepted())
            return Intermediate; // the program's own text, wider than the box
        PostMaxText(box_->Hwnd());
        return Invalid;
    }

  private:
    EditBox* box_;
};

EditBox::EditBox(HWND hwnd, DWORD style, QWidget* parent)
    : QLineEdit(parent), hwnd_(hwnd), refusesEnter_((style & ES_MULTILINE) != 0) {
    setFrame(false); // WS_BORDER is the window's frame
    setTextMargins(0, 0, 0, 0);
    if (style & ES_READONLY) {
        setReadOnly(true);
        // Shows the dialog's face behind it, as the platform's read-only box does.
        QPalette face = palette();
        face.setColor(QPalette::Base, Qt::transparent);
        setPalette(face);
    }
    if (!(style & ES_AUTOHSCROLL))
        setValidator(new EdgeValidator(this));
    // A refused edit is taken back without a change signal, so this is the accepted text.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { accepted_ = t; });
}

void EditBox::SetProgramText(const QString& text) {
    accepted_ = text;
    setText(text);
    setCursorPosition(0);
}

void EditBox::keyPressEvent(QKeyEvent* e) {
    bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && refusesEnter_ && !isReadOnly()) {
        e->accept();
        PostMaxText(hwnd_);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

int EditBox::TextWidth() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins()).width() - 2 * kLineEditMargin;
}

LRESULT CreateEdit(HWND hwnd, const CREATESTRUCTA& cs) {
    QWidget* client = qt::ClientWidget(hwnd);
    if (!client)
        return -1;
    auto* box = new EditBox(hwnd, static_cast<DWORD>(cs.style), client);
    qt::AttachControlWidget(hwnd, box);
    box->SetProgramText(qt::FromPlatformText(cs.lpszName));
    return 0;
}

void SetEditText(HWND hwnd, const char* text) {
    if (auto* box = qt::ControlWidget<EditBox>(hwnd))
        box->SetProgramText(qt::FromPlatformText(text));
}

LRESULT GetEditText(HWND hwnd, WPARAM size, char* buffer) {
    auto* box = qt::ControlWidget<EditBox>(hwnd);
    return box ? CopyTextOut(qt::ToPlatformText(box->text()), size, buffer) : 0;
}

LRESULT GetEditTextLength(HWND hwnd) {
    auto* box = qt::ControlWidget<EditBox>(hwnd);
    return box ? static_cast<LRESULT>(qt::ToPlatformText(box->text()).size()) : 0;
}

LRESULT GetModify(HWND hwnd) {
    auto* box = qt::ControlWidget<EditBox>(hwnd);
    return box && box->isModified() ? TRUE : FALSE;
}

void SetModify(HWND hwnd, bool modified) {
    if (auto* box = qt::ControlWidget<EditBox>(hwnd))
        box->setModified(modified);
}

} // namespace

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return CreateEdit(hwnd, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_SETTEXT:
        SetEditText(hwnd, reinterpret_cast<const char*>(lParam));
        break;
    case WM_GETTEXT:
        return GetEditText(hwnd, wParam, reinterpret_cast<char*>(lParam));
    case WM_GETTEXTLENGTH:
        return GetEditTextLength(hwnd);
    case EM_GETMODIFY:
        return GetModify(hwnd);
    case EM_SETMODIFY:
        SetModify(hwnd, wParam != 0);
        return 0;
    }
    return qt::DefControlProc(hwnd, message, wParam, lParam);
}

} // namespace platform

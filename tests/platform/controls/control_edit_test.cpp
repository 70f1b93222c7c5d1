// "EDIT" controls: the one-row rename box that ends with EN_MAXTEXT, the modified flag, and
// reading the text back.
#include "tests/platform/controls/control_test_support.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <cstring>
#include <string>

using namespace controltest;
using testdrv::Pump;
using testdrv::TypeText;

namespace {

// Shared by the tests of the rename box and of the other edit styles. Typed text goes to whichever
// control has the focus, so a box must be focused before TypeText.
class ControlEdit : public ControlTest {
  protected:
    // The rename box: one row over a list row, a non-scrolling multi-line edit.
    HWND RenameBox(const char* text) {
        // Without ES_AUTOHSCROLL the text is limited to what the 200-pixel width can show. The
        // font is set before any typing because it decides how many letters that is.
        HWND box = NewControl(top_, "EDIT", text, WS_BORDER | ES_MULTILINE, {70, 21, 270, 35}, 0);
        SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                     TRUE);
        SetFocus(box);
        Pump();
        // Drops the notices that creating and focusing the box may have caused.
        testdrv::ClearRecords();
        return box;
    }

    // Picks out EN_MAXTEXT alone, since an edit control also tells its parent about focus and text
    // changes.
    std::vector<Notice> MaxTexts() {
        std::vector<Notice> out;
        for (const Notice& n : Notices(top_))
            if (n.code == EN_MAXTEXT)
                out.push_back(n);
        return out;
    }

    // Returns at most 255 bytes, enough for the longest text these tests put in a box.
    static std::string Text(HWND box) {
        char buffer[256];
        GetWindowTextA(box, buffer, sizeof buffer);
        return buffer;
    }
};

TEST_F(ControlEdit, EnterIsRefusedWithMaxText) {
    HWND box = RenameBox("name.jpg");
    EXPECT_FALSE(SendMessageA(box, EM_GETMODIFY, 0, 0));
    TypeText("ab");
    Pump();
    EXPECT_TRUE(MaxTexts().empty());
    // A newline stands for the Enter key.
    TypeText("\n");
    Pump();
    EXPECT_EQ(MaxTexts(), (std::vector<Notice>{{0, EN_MAXTEXT, box}}));
    EXPECT_EQ(Text(box), "abname.jpg") << "typing starts at the beginning; Enter adds nothing";
    EXPECT_TRUE(SendMessageA(box, EM_GETMODIFY, 0, 0));
}

// The refused Enter is reported to the parent but is no edit, so the program can tell a rename
// without changes.
TEST_F(ControlEdit, EnterOnUnchangedTextLeavesItUnmodified) {
    HWND box = RenameBox("name.jpg");
    TypeText("\n");
    Pump();
    EXPECT_EQ(MaxTexts().size(), 1u);
    EXPECT_FALSE(SendMessageA(box, EM_GETMODIFY, 0, 0));
}

TEST_F(ControlEdit, TypingPastTheRightEdgeIsRefused) {
    HWND box = RenameBox("");
    // Sixty letters are more than the box can show. They are typed one at a time, so each refused
    // one counts as a key of its own.
    for (int i = 0; i < 60; ++i)
        TypeText("w");
    Pump();
    std::string text = Text(box);
    auto* widget = WidgetOf<QLineEdit>(box);
    ASSERT_NE(widget, nullptr);
    QFontMetrics metrics(widget->font());
    RECT client;
    GetClientRect(box, &client);
    int width = metrics.horizontalAdvance(QString::fromStdString(text));
    EXPECT_LE(width, client.right) << "what was taken fits in the box";
    // Measuring with two more letters instead of one leaves some allowance for margins inside the
    // box.
    EXPECT_GT(metrics.horizontalAdvance(QString::fromStdString(text + "ww")), client.right)
        << "the box refused only what would not fit";
    EXPECT_EQ(text, std::string(text.size(), 'w'));
    // Taken and refused letters must add up to the 60 typed: if 20 fit, 40 notices are due.
    EXPECT_EQ(MaxTexts().size(), 60u - text.size()) << "one EN_MAXTEXT per refused key";
    EXPECT_TRUE(SendMessageA(box, EM_GETMODIFY, 0, 0));
}

// Text given by the program is kept whole even when it is too wide; the limit applies to typing.
// Deleting is allowed although the 79 letters left may still not fit, as otherwise such a name
// could not be shortened.
TEST_F(ControlEdit, NameWiderThanTheBoxCanOnlyShrink) {
    const std::string wide(80, 'm');
    HWND box = RenameBox(wide.c_str());
    TypeText("x");
    Pump();
    EXPECT_EQ(Text(box), wide);
    EXPECT_EQ(MaxTexts().size(), 1u);
    EXPECT_FALSE(SendMessageA(box, EM_GETMODIFY, 0, 0)) << "a refused key changes nothing";
    testdrv::Key(top_, VK_DELETE);
    Pump();
    EXPECT_EQ(Text(box), wide.substr(1));
    EXPECT_TRUE(SendMessageA(box, EM_GETMODIFY, 0, 0));
}

// With ES_AUTOHSCROLL the 50-pixel box takes all 60 letters, and the Enter after them adds nothing
// and sends no EN_MAXTEXT. The read-only box drops its keys just as quietly.
TEST_F(ControlEdit, ScrollingAndReadOnlyBoxesRefuseNothingWithMaxText) {
    HWND scrolling = NewControl(top_, "EDIT", "", ES_AUTOHSCROLL, {10, 50, 60, 62}, 1070);
    SetFocus(scrolling);
    Pump();
    const std::string longText(60, 'w');
    TypeText((longText + "\n").c_str());
    Pump();
    EXPECT_EQ(Text(scrolling), longText);

    HWND readOnly =
        NewControl(top_, "EDIT", "5", ES_READONLY | ES_AUTOHSCROLL, {10, 70, 60, 82}, 1071);
    SetFocus(readOnly);
    Pump();
    TypeText("7\n");
    Pump();
    EXPECT_EQ(Text(readOnly), "5");
    EXPECT_TRUE(MaxTexts().empty());
}

// The flag tells typed changes from the program's own: SetWindowTextA resets it even after typing,
// and EM_SETMODIFY sets it without any change of text.
TEST_F(ControlEdit, ProgramTextClearsTheModifiedFlag) {
    HWND box = RenameBox("a.jpg");
    TypeText("b");
    Pump();
    ASSERT_TRUE(SendMessageA(box, EM_GETMODIFY, 0, 0));
    SetWindowTextA(box, "c.jpg");
    EXPECT_FALSE(SendMessageA(box, EM_GETMODIFY, 0, 0));
    EXPECT_EQ(Text(box), "c.jpg");
    SendMessageA(box, EM_SETMODIFY, TRUE, 0);
    EXPECT_TRUE(SendMessageA(box, EM_GETMODIFY, 0, 0));
}

TEST_F(ControlEdit, GetTextFitsTheBuffer) {
    HWND box = RenameBox("");
    // The literal is split because a hexadecimal escape takes in all hex digits that follow, and c
    // and d are such digits.
    TypeText("ab\xC3\xA9"
             "cd"); // "abécd": é is two bytes
    Pump();
    // Lengths count bytes, not characters: four letters and the two bytes of é.
    EXPECT_EQ(SendMessageA(box, WM_GETTEXTLENGTH, 0, 0), 6);
    struct Case {
        WPARAM size;
        LRESULT copied;
        const char* text;
    };
    // The size includes the terminating null. Size 4 leaves three bytes for text, where "ab" fits
    // but only half of é would follow, so 2 are copied; size 5 has room for all four bytes.
    const Case cases[] = {
        {1, 0, ""},
        {3, 2, "ab"},
        {4, 2, "ab"},
        {5, 4, "ab\xC3\xA9"},
        {7, 6,
         "ab\xC3\xA9"
         "cd"},
        {256, 6,
         "ab\xC3\xA9"
         "cd"},
    };
    for (const Case& c : cases) {
        char buffer[300];
        // The filler makes stray writes visible. The buffer is longer than the largest size
        // passed, 256, so buffer[c.size] is always a valid byte to look at.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(SendMessageA(box, WM_GETTEXT, c.size, reinterpret_cast<LPARAM>(buffer)), c.copied)
            << c.size;
        EXPECT_STREQ(buffer, c.text) << c.size << ": a UTF-8 sequence is never split";
        EXPECT_EQ(buffer[c.size], '#') << c.size << ": nothing written past the buffer";
    }
    // With size 0 there is no room even for the null, so the byte has to stay as it was.
    char untouched = '#';
    EXPECT_EQ(SendMessageA(box, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(&untouched)), 0);
    EXPECT_EQ(untouched, '#');
}

} // namespace

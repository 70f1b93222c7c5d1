/*
 * Parses the help text format in one pass and looks topics up. ParseHelpBook splits the text into
 * lines and feeds them to a Parser, which writes straight into the caller's book; the last topic
 * in the list is the open one that plain lines are added to. The first wrong line ends the parse
 * with a numbered reason. The lookups walk the topics in file order, and the parser uses two of
 * them itself to refuse duplicates.
 */
#include "platform/help/help_book.h"

#include "platform/files/path_case.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

constexpr std::string_view kFirstLine = "@ruvimo-help 1";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kTitle = "@title";
constexpr std::string_view kTopic = "@topic";
constexpr std::string_view kBlanks = " \t";

// Returns a view into s, so it lives only as long as the text behind it. A string of blanks alone
// gives an empty view.
std::string_view Trim(std::string_view s) {
    std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// The next blank-separated word of s, taken off its front.
std::string_view NextWord(std::string_view* s) {
    *s = Trim(*s);
    // Without a further blank, find_first_of gives npos and min turns that into the whole rest.
    // From "1 keys Help" this takes "1" and leaves " keys Help"; the next call trims the blank.
    std::size_t end = std::min(s->find_first_of(kBlanks), s->size());
    std::string_view word = s->substr(0, end);
    s->remove_prefix(end);
    return word;
}

// The directive word of a line ("@topic" in "@topic 1 keys"), matched whole.
bool IsDirective(std::string_view line, std::string_view word) {
    // The character after the word must be a blank, so "@topics 1" is not taken for "@topic" and
    // ends up as an unknown line.
    return line.starts_with(word) && (line.size() == word.size() ||
                                      kBlanks.find(line[word.size()]) != std::string_view::npos);
}

bool IsTopicName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxTopicNameLength &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
           });
}

bool ParseContext(std::string_view digits, std::uint32_t* context) {
    // from_chars stops at the first character that is not a digit and reports overflow. "12x"
    // fails because end falls short, "4294967296" by the error code, and "-1" because the type is
    // unsigned.
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), *context);
    return !digits.empty() && error == std::errc{} && end == digits.data() + digits.size();
}

// Call Line for each line in order, stop at the first false, and call Finish only when all of them
// passed.
class Parser {
  public:
    explicit Parser(HelpBook* book) : book_(book) {}

    // One line, its line break taken off; false with error_ set when it is wrong.
    bool Line(std::string_view line) {
        ++number_;
        // Blanks around the format line are allowed. The same line further down is refused as an
        // unknown '@' line.
        if (number_ == 1)
            return Trim(line) == kFirstLine || Fail("the first line is not \"@ruvimo-help 1\"");
        if (IsDirective(line, kTopic))
            return Topic(line.substr(kTopic.size()));
        if (IsDirective(line, kTitle))
            return Title(Trim(line.substr(kTitle.size())));
        // Comes after the known directives. It also means that a topic's HTML cannot have a line
        // starting with '@'.
        if (line.starts_with('@'))
            return Fail("an unknown line beginning with '@'");
        // Blank lines may stand before the first topic; other text there has no topic to belong
        // to.
        if (book_->topics.empty())
            return Trim(line).empty() || Fail("text before the first topic");
        std::string& html = book_->topics.back().html;
        // Each line gets its '\n' back, even a last line that had none in the file.
        html.append(line).push_back('\n');
        return true;
    }

    // Text with no lines at all also ends here. The reason carries no line number, as it concerns
    // the whole file.
    bool Finish() {
        if (!book_->topics.empty())
            return true;
        error_ = "the file holds no topic";
        return false;
    }

    const std::string& Error() const { return error_; }

  private:
    // Returns false so that a caller can report and leave in one statement.
    bool Fail(const std::string& why) {
        error_ = "line " + std::to_string(number_) + ": " + why;
        return false;
    }

    bool Title(std::string_view title) {
        if (!book_->topics.empty() || !book_->title.empty())
            return Fail("a second title, or a title after the first topic");
        if (title.empty() || title.size() > kMaxHelpTitleLength)
            return Fail("a title that is empty or too long");
        book_->title = title;
        return true;
    }

    bool Topic(std::string_view rest) {
        if (book_->topics.size() >= kMaxHelpTopics)
            return Fail("too many topics");
        // Built apart and added only after every check, so a refused topic line leaves no
        // half-filled topic in the book.
        HelpTopic topic;
        if (!ParseContext(NextWord(&rest), &topic.context))
            return Fail("a context number that is not a number from 0 to 4294967295");
        topic.name = NextWord(&rest);
        if (!IsTopicName(topic.name))
            return Fail("a topic name other than lower-case letters, digits and '-'");
        // TopicByContext finds nothing for 0, so several topics may go without a context number
        // while other numbers stay unique.
        if (TopicByName(*book_, topic.name) || TopicByContext(*book_, topic.context))
            return Fail("a topic name or context number given twice");
        if (!Keywords(rest, &topic.keywords))
            return false;
        book_->topics.push_back(std::move(topic));
        return true;
    }

    bool Keywords(std::string_view rest, std::vector<std::string>* keywords) {
        while (!rest.empty()) {
            // " keys; ;mouse" gives "keys" and "mouse": the blank piece is skipped and does not
            // count towards the limit. The min calls cover a last keyword with no ';' after it.
            std::size_t end = std::min(rest.find(';'), rest.size());
            std::string_view keyword = Trim(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
            if (keyword.empty())
                continue;
            if (keyword.size() > kMaxKeywordLength || keywords->size() >= kMaxTopicKeywords)
                return Fail("a keyword that is too long, or too many keywords");
            keywords->emplace_back(keyword);
        }
        return true;
    }

    HelpBook* book_;
    int number_ = 0;
    std::string error_;
};

} // namespace

bool ParseHelpBook(std::string_view text, HelpBook* book, std::string* error) {
    // Old contents go first. After a failure the book holds the title and topics read up to the
    // wrong line, so use it only when the result is true.
    book->title.clear();
    book->topics.clear();
    // Left in place, the mark would make the first line differ from kFirstLine.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    Parser parser(book);
    while (!text.empty()) {
        // A '\n' at the very end of the text does not produce an extra empty line.
        std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // Accepts CR LF line ends, so the '\r' does not get into names, keywords or HTML.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!parser.Line(line)) {
            *error = parser.Error();
            return false;
        }
    }
    if (!parser.Finish()) {
        *error = parser.Error();
        return false;
    }
    return true;
}

const HelpTopic* TopicByContext(const HelpBook& book, std::uint32_t context) {
    for (const HelpTopic& topic : book.topics)
        if (context != 0 && topic.context == context)
            return &topic;
    return nullptr;
}

// The parser does not refuse repeated keywords across topics, so two may share one and the earlier
// topic is found.
const HelpTopic* TopicByKeyword(const HelpBook& book, std::string_view keyword) {
    for (const HelpTopic& topic : book.topics)
        for (const std::string& k : topic.keywords)
            if (EqualNoCase(k, keyword))
                return &topic;
    return nullptr;
}

const HelpTopic* TopicByName(const HelpBook& book, std::string_view name) {
    for (const HelpTopic& topic : book.topics)
        if (topic.name == name)
            return &topic;
    return nullptr;
}

} // namespace platform

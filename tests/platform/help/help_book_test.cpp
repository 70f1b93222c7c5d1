// Reading help files: the topics, names, context numbers and keywords of a good file, and
// the reason given, with its line, for every kind of wrong one.
#include "platform/help/help_book.h"

#include <gtest/gtest.h>

using platform::HelpBook;
using platform::ParseHelpBook;

namespace {

TEST(HelpBook, ReadsTopicsWithTheirContextsNamesKeywordsAndHtml) {
    HelpBook book;
    std::string error;
    // One good file with the variations a reader must accept: a UTF-8 byte order mark, CRLF and LF
    // line ends, a blank line before the first topic, spaces around the title and empty parts
    // among the keywords.
    ASSERT_TRUE(ParseHelpBook("\xEF\xBB\xBF@ruvimo-help 1\r\n"
                              "\n"
                              "@title  Ruvimo Help \r\n"
                              "@topic 1 contents Contents;  Help ;;\r\n"
                              "<h1>Contents</h1>\r\n"
                              "@topic 0 keys\n"
                              "<p>keys</p>\n"
                              "\n"
                              "@topic 4294967295 last-1 Catalog\n",
                              &book, &error))
        << error;
    EXPECT_EQ(book.title, "Ruvimo Help");
    ASSERT_EQ(book.topics.size(), 3u);
    EXPECT_EQ(book.topics[0].context, 1u);
    EXPECT_EQ(book.topics[0].name, "contents");
    // "Contents;  Help ;;" is split at the semicolons, trimmed, and its empty parts dropped.
    EXPECT_EQ(book.topics[0].keywords, (std::vector<std::string>{"Contents", "Help"}));
    // The CRLF of the file comes out as a plain LF.
    EXPECT_EQ(book.topics[0].html, "<h1>Contents</h1>\n");
    EXPECT_TRUE(book.topics[1].keywords.empty());
    // Blank lines inside a topic belong to its text and are kept.
    EXPECT_EQ(book.topics[1].html, "<p>keys</p>\n\n");
    EXPECT_EQ(book.topics[2].context, 4294967295u);

    EXPECT_EQ(platform::TopicByContext(book, 1), &book.topics[0]);
    // The topic "keys" was given context 0, which marks it as having no number, so a lookup of 0
    // must not find it.
    EXPECT_EQ(platform::TopicByContext(book, 0), nullptr) << "0 is no context number";
    // Keywords match in any case, while the names below must match exactly.
    EXPECT_EQ(platform::TopicByKeyword(book, "cATALOG"), &book.topics[2]);
    EXPECT_EQ(platform::TopicByKeyword(book, "Catalo"), nullptr) << "whole keywords only";
    EXPECT_EQ(platform::TopicByName(book, "keys"), &book.topics[1]);
    EXPECT_EQ(platform::TopicByName(book, "Keys"), nullptr);
}

TEST(HelpBook, RefusesWrongFilesSayingWhereAndWhy) {
    const std::string head = "@ruvimo-help 1\n";
    const std::string longName(65, 'a');
    const std::string longKeyword(101, 'k');
    std::string manyKeywords;
    for (int i = 0; i < 33; ++i)
        manyKeywords += "k" + std::to_string(i) + ";";
    std::string manyTopics;
    for (int i = 1; i <= 513; ++i)
        manyTopics += "@topic 0 t" + std::to_string(i) + "\n";
    // The error text is just the beginning of the expected message. 4294967296 among the cases is
    // one more than the largest 32-bit number, which the good file above uses.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "the file holds no topic"},
        {"@ruvimo-help 2\n@topic 1 a\n", "line 1: the first line"},
        {"<html>\n", "line 1: the first line"},
        {head, "the file holds no topic"},
        {head + "<p>stray</p>\n@topic 1 a\n", "line 2: text before the first topic"},
        {head + "@topic x a\n", "line 2: a context number"},
        {head + "@topic -1 a\n", "line 2: a context number"},
        {head + "@topic 4294967296 a\n", "line 2: a context number"},
        {head + "@topic 1\n", "line 2: a topic name"},
        {head + "@topic 1 ../etc/passwd\n", "line 2: a topic name"},
        {head + "@topic 1 Keys\n", "line 2: a topic name"},
        {head + "@topic 1 " + longName + "\n", "line 2: a topic name"},
        {head + "@topic 1 a\n@topic 2 a\n", "line 3: a topic name or context number given twice"},
        {head + "@topic 1 a\n@topic 1 b\n", "line 3: a topic name or context number given twice"},
        {head + "@topic 1 a " + longKeyword + "\n", "line 2: a keyword"},
        {head + "@topic 1 a " + manyKeywords + "\n", "line 2: a keyword"},
        {head + manyTopics, "line 514: too many topics"},
        {head + "@title\n@topic 1 a\n", "line 2: a title"},
        {head + "@title A\n@title B\n", "line 3: a second title"},
        {head + "@topic 1 a\n@title A\n", "line 3: a second title"},
        {head + "@include other\n", "line 2: an unknown line"},
    };
    for (const auto& c : cases) {
        HelpBook book;
        std::string error;
        // The text is cut to 60 characters because some cases run to thousands.
        EXPECT_FALSE(ParseHelpBook(c.text, &book, &error)) << c.text.substr(0, 60);
        // Compares the start of the message, which fixes the line number and the subject but
        // leaves the rest of the wording free.
        EXPECT_TRUE(error.starts_with(c.error)) << error << " for " << c.text.substr(0, 60);
    }
}

} // namespace

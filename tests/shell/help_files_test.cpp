// The program's own help files: each is a help file the viewer reads, holds the topics the
// program opens (context number 1 of ruvimo95.hlp, the keyword "Catalog" of catalog.hlp),
// and links only to topics it has.
#include "platform/help/help_book.h"
#include "shell/help_commands.h"
#include "tests/driver/sandbox.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

platform::HelpBook Read(const std::string& name) {
    platform::HelpBook book;
    std::string error;
    const std::string text =
        testdrv::Sandbox::ReadFile(std::string(RUVIMO_SOURCE_DIR) + "/help/" + name);
    EXPECT_LE(text.size(), platform::kMaxHelpFileSize) << name;
    EXPECT_TRUE(platform::ParseHelpBook(text, &book, &error)) << name << ": " << error;
    return book;
}

// Every link of every topic names a topic of the book, and an anchor that topic has.
void ExpectLinksResolve(const platform::HelpBook& book) {
    const std::regex link("href=\"([^\"#]*)(#([^\"]*))?\"");
    for (const platform::HelpTopic& topic : book.topics)
        for (std::sregex_iterator it(topic.html.begin(), topic.html.end(), link), end; it != end;
             ++it) {
            const std::string target = (*it)[1];
            const platform::HelpTopic* to =
                target.empty() ? &topic : platform::TopicByName(book, target);
            ASSERT_NE(to, nullptr) << topic.name << " links to " << target;
            if ((*it)[3].matched) {
                EXPECT_NE(to->html.find("<a name=\"" + (*it)[3].str() + "\">"), std::string::npos)
                    << topic.name << " links to " << (*it)[0];
            }
        }
}

TEST(HelpFiles, TheGuideOpensAtItsContentsAndLinksWithinItself) {
    const platform::HelpBook book = Read(kHelpFile);
    const platform::HelpTopic* contents = platform::TopicByContext(book, 1);
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->name, "contents");
    ExpectLinksResolve(book);
    // Every topic can be reached from the contents.
    for (const platform::HelpTopic& topic : book.topics) {
        if (&topic != contents) {
            EXPECT_NE(contents->html.find("href=\"" + topic.name + "\""), std::string::npos)
                << topic.name;
        }
    }
}

TEST(HelpFiles, TheCatalogueOpensAtTheKeywordCatalog) {
    const platform::HelpBook book = Read(kCatalogFile);
    ASSERT_NE(platform::TopicByKeyword(book, "Catalog"), nullptr);
    ExpectLinksResolve(book);
}

} // namespace

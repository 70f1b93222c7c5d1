// A help file read into topics. The file is UTF-8 text:
//   @ruvimo-help 1                    the first line
//   @title TEXT                       the help window's title, once, before the topics
//   @topic CONTEXT NAME KEYWORDS      starts a topic: a context number (0 for none), the
//                                     name that links use, keywords separated by ';'
//   ...                               the topic's HTML, up to the next @topic line
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a help file may hold.
inline constexpr std::size_t kMaxHelpFileSize = std::size_t{1} << 20;
inline constexpr std::size_t kMaxHelpTopics = 512;
inline constexpr std::size_t kMaxTopicKeywords = 32;
inline constexpr std::size_t kMaxKeywordLength = 100;
inline constexpr std::size_t kMaxTopicNameLength = 64;
inline constexpr std::size_t kMaxHelpTitleLength = 200;

struct HelpTopic {
    std::uint32_t context = 0; // 0: none
    std::string name;          // lower-case letters, digits and '-'
    std::vector<std::string> keywords;
    std::string html;
};

struct HelpBook {
    std::string file; // the host path it was read from
    std::string title;
    std::vector<HelpTopic> topics; // in file order
};

// Reads text into book (its file left alone); false with a reason in error ("line 3: ...")
// for text that is not such a help file.
bool ParseHelpBook(std::string_view text, HelpBook* book, std::string* error);

// The first topic with the context number (not 0), the keyword (ignoring ASCII case), or
// the name; null when there is none.
const HelpTopic* TopicByContext(const HelpBook& book, std::uint32_t context);
const HelpTopic* TopicByKeyword(const HelpBook& book, std::string_view keyword);
const HelpTopic* TopicByName(const HelpBook& book, std::string_view name);

} // namespace platform

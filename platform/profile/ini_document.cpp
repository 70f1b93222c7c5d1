/*
 * Splits INI text into lines and parses them again on each lookup, with no index kept. FindSection
 * gives a range of lines and FindKey searches inside it; Get, Set and the erasing methods work on
 * the positions these return. An edit can shift the lines after it, so a position is good only
 * until the next change.
 */
#include "platform/profile/ini_document.h"

#include "platform/files/path_case.h"

namespace platform {

namespace {

std::string_view Trim(std::string_view text) {
    // The '\r' is here because lines are split at '\n' alone, so a CRLF file leaves one at each
    // line's end.
    constexpr std::string_view kBlanks = " \t\r";
    std::size_t begin = text.find_first_not_of(kBlanks);
    // Without this exit, substr would throw on an all-blank line.
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(kBlanks) - begin + 1);
}

// "[name]" gives the name.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    std::size_t close = line.find(']');
    if (line.empty() || line[0] != '[' || close == std::string_view::npos)
        return std::nullopt;
    // With '[' first, close is at least 1, so the length cannot wrap. Text after the bracket is
    // ignored: "[ Main ] ; x" gives "Main".
    return Trim(line.substr(1, close - 1));
}

// "key = value" gives the key; comments (";") and lines without '=' have none.
std::optional<std::string_view> KeyName(std::string_view line) {
    line = Trim(line);
    std::size_t equals = line.find('=');
    if (line.empty() || line[0] == ';' || line[0] == '[' || equals == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(0, equals));
}

// Expects a line that KeyName accepted. The first '=' splits, so "a=b=c" has the key "a" and the
// value "b=c".
std::string_view ValueOf(std::string_view line) {
    return Trim(line.substr(line.find('=') + 1));
}

std::string KeyLine(std::string_view key, std::string_view value) {
    return std::string(key) + '=' + std::string(value);
}

} // namespace

IniDocument::IniDocument(std::string_view text) {
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        // A last line without '\n' is taken whole; Text ends it with one all the same.
        lines_.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

std::string IniDocument::Text() const {
    std::string text;
    for (const std::string& line : lines_)
        text += line + '\n';
    return text;
}

std::optional<std::pair<std::size_t, std::size_t>>
IniDocument::FindSection(std::string_view name) const {
    std::size_t header = 0;
    while (header < lines_.size()) {
        auto found = SectionName(lines_[header]);
        if (found && EqualNoCase(*found, name))
            break;
        ++header;
    }
    if (header == lines_.size())
        return std::nullopt;
    // Any header ends the section, whatever its name; end itself is not part of it.
    std::size_t end = header + 1;
    while (end < lines_.size() && !SectionName(lines_[end]))
        ++end;
    return std::make_pair(header, end);
}

std::optional<std::size_t> IniDocument::FindKey(std::string_view section,
                                                std::string_view key) const {
    auto range = FindSection(section);
    if (!range)
        return std::nullopt;
    for (std::size_t i = range->first + 1; i < range->second; ++i) {
        auto name = KeyName(lines_[i]);
        if (name && EqualNoCase(*name, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
    auto line = FindKey(section, key);
    if (!line)
        return std::nullopt;
    return std::string(ValueOf(lines_[*line]));
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (auto line = FindKey(section, key)) {
        lines_[*line] = KeyLine(key, value);
        return;
    }
    auto range = FindSection(section);
    if (!range) {
        lines_.push_back('[' + std::string(section) + ']');
        lines_.push_back(KeyLine(key, value));
        return;
    }
    // With the header at 4, keys at 5 and 6 and a blank line at 7, after becomes 7, so the new key
    // goes above the blank line. Without keys it goes right below the header.
    std::size_t after = range->first + 1;
    for (std::size_t i = after; i < range->second; ++i)
        if (KeyName(lines_[i]))
            after = i + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after), KeyLine(key, value));
}

void IniDocument::EraseKey(std::string_view section, std::string_view key) {
    if (auto line = FindKey(section, key))
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
}

void IniDocument::EraseSection(std::string_view section) {
    // Comments and blank lines up to the next header go too.
    if (auto range = FindSection(section))
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->first),
                     lines_.begin() + static_cast<std::ptrdiff_t>(range->second));
}

} // namespace platform

// The text of an INI file as lines, edited in place so that everything not touched (other
// sections and keys, comments, blank lines) is written back as it was read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class IniDocument {
  public:
    explicit IniDocument(std::string_view text);

    std::string Text() const;

    // The value of a key of a section (blanks around it removed); names match without regard
    // to case. The first section of that name counts.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;

    // Replaces the key's line, or adds it after the section's last key, or adds the section
    // at the end.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void EraseKey(std::string_view section, std::string_view key);
    void EraseSection(std::string_view section);

  private:
    // Index of the section's header line and one past its last line, or nothing.
    std::optional<std::pair<std::size_t, std::size_t>> FindSection(std::string_view name) const;
    std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;

    std::vector<std::string> lines_;
};

} // namespace platform

// Editing INI text: what is not touched is written back as it was read.
#include "platform/profile/ini_document.h"

#include <gtest/gtest.h>

namespace {

using platform::IniDocument;

// Mixes what an edit must carry over: both kinds of line end, blanks around a key and value, a
// comment inside a section and a line without an equals sign.
constexpr const char* kFile = "; settings\r\n"
                              "[Other]\n"
                              "Key=other\n"
                              "\n"
                              "[prefs]\n"
                              "  SortMode = 3 \n"
                              "; a comment inside\n"
                              "RateMode=1\n"
                              "not a key line\n"
                              "\n"
                              "[Last]\n"
                              "x=1\n";

TEST(ProfileIni, FindsKeysIgnoringCaseInTheirOwnSection) {
    IniDocument ini(kFile);
    EXPECT_EQ(ini.Get("PREFS", "sortmode"), "3") << "blanks around the value are dropped";
    EXPECT_EQ(ini.Get("Prefs", "RateMode"), "1");
    // Key exists only under [Other], so a search must stop at the next section header.
    EXPECT_EQ(ini.Get("Prefs", "Key"), std::nullopt) << "a key of another section";
    EXPECT_EQ(ini.Get("Prefs", "; a comment inside"), std::nullopt);
    EXPECT_EQ(ini.Get("Prefs", "not a key line"), std::nullopt);
    EXPECT_EQ(ini.Get("Missing", "x"), std::nullopt);
    EXPECT_EQ(ini.Get("Last", "x"), "1");
    EXPECT_EQ(IniDocument("[a]\nk=v").Get("a", "k"), "v") << "no final line break";
    // Only the first equals sign separates the key from the value.
    EXPECT_EQ(IniDocument("[a]\nk=x=y\n").Get("a", "k"), "x=y");
    // An empty value is still a value; a missing key gives nullopt instead.
    EXPECT_EQ(IniDocument("[a]\nk=\n").Get("a", "k"), "");
}

TEST(ProfileIni, SetReplacesTheLineOrAddsAfterTheSectionsLastKey) {
    IniDocument ini(kFile);
    // The whole line is replaced, so the blanks go and the key takes the caller's spelling, though
    // the header stays [prefs].
    ini.Set("Prefs", "sortmode", "0");
    // A new key goes right after RateMode=1, the last real key line, and so before the line that
    // is no key.
    ini.Set("Prefs", "PauseLength", "5");
    // A missing section is added at the end of the text, and the next key, B, then joins it after
    // A.
    ini.Set("New", "A", "1");
    ini.Set("New", "B", "2");
    EXPECT_EQ(ini.Text(), "; settings\r\n"
                          "[Other]\n"
                          "Key=other\n"
                          "\n"
                          "[prefs]\n"
                          "sortmode=0\n"
                          "; a comment inside\n"
                          "RateMode=1\n"
                          "PauseLength=5\n"
                          "not a key line\n"
                          "\n"
                          "[Last]\n"
                          "x=1\n"
                          "[New]\n"
                          "A=1\n"
                          "B=2\n");
    // Starting from nothing, the section header is written with no blank line before it.
    IniDocument empty("");
    empty.Set("S", "k", "v");
    EXPECT_EQ(empty.Text(), "[S]\nk=v\n");
}

TEST(ProfileIni, EraseRemovesOneKeyOrAWholeSection) {
    IniDocument ini(kFile);
    ini.EraseKey("PREFS", "ratemode");
    ini.EraseKey("Prefs", "missing");
    // The section goes from its header up to the next header, including the blank line between.
    // Erasing a missing key or section changes nothing.
    ini.EraseSection("other");
    ini.EraseSection("missing");
    EXPECT_EQ(ini.Text(), "; settings\r\n"
                          "[prefs]\n"
                          "  SortMode = 3 \n"
                          "; a comment inside\n"
                          "not a key line\n"
                          "\n"
                          "[Last]\n"
                          "x=1\n");
}

} // namespace

#include "platform/win_system.h"

#include <gtest/gtest.h>

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

TEST(SystemStrings, LstrcmpiAFoldsAsciiLettersAndComparesOtherBytesUnsigned) {
    struct Case {
        const char* first;
        const char* second;
        int expected;
    };
    const Case cases[] = {
        {"Picture.JPG", "picture.jpg", 0},
        {"", "", 0},
        {"apple", "Banana", -1},
        {"ZEBRA", "apple", 1},
        {"pic", "picture", -1}, // a prefix sorts first
        {"picture", "pic", 1},
        {"_x", "ax", -1}, // marks between 'Z' and 'a' come before letters
        {"[x", "Ax", -1},
        {"a1", "a10", -1},               // no number collation
        {"\xC3\xA9t\xC3\xA9", "zoo", 1}, // UTF-8 bytes sort after ASCII
        {"\xC3\x89", "\xC3\xA9", -1},    // and are not folded
        {"\x7F", "\x80", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(lstrcmpiA(c.first, c.second)), c.expected)
            << '"' << c.first << "\" vs \"" << c.second << '"';
        EXPECT_EQ(Sign(lstrcmpiA(c.second, c.first)), -c.expected) << "reversed";
    }
}

TEST(SystemStrings, LstrcmpiAOrdersAMissingStringFirst) {
    EXPECT_EQ(lstrcmpiA(nullptr, nullptr), 0);
    EXPECT_LT(lstrcmpiA(nullptr, ""), 0);
    EXPECT_GT(lstrcmpiA("a", nullptr), 0);
}

} // namespace

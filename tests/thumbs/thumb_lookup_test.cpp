#include "tests/thumbs/thumb_fixture.h"
#include "thumbs/thumb_lookup.h"

namespace {

using namespace thumb_test;

class ThumbLookup : public ThumbTest {};

struct KnownCase {
    std::string name;
    std::int32_t n;
    bool known;
};

TEST_F(ThumbLookup, ANameIsKnownWhenOneOfTheFirstNSlotsHoldsItExactly) {
    Start();
    std::strcpy(ThumbNames[0], "a.jpg");
    std::strcpy(ThumbNames[1], "b.jpg");
    std::memset(ThumbNames[2], 'c', kThumbNameBytes); // no end within the slot
    const KnownCase cases[] = {
        {"a.jpg", 2, true},  {"b.jpg", 2, true},
        {"b.jpg", 1, false}, {"A.jpg", 2, false},
        {"a.jp", 2, false},  {"a.jpgx", 2, false},
        {"a.jpg", 0, false}, {std::string(kThumbNameBytes - 1, 'c'), 3, false},
    };
    for (const KnownCase& c : cases)
        EXPECT_EQ(ThumbNameKnown(c.name.c_str(), c.n), c.known) << c.name << " in " << c.n;
}

// Files whose names differ only in case lower-case to the same name; their records, written
// in table order, go to them in turn, and the last takes any further ones.
TEST_F(ThumbLookup, TheRecordsOfANameGoToItsEntriesInTurn) {
    Write("x.jpg", "x");
    Write("y.jpg", "y");
    Write("z.jpg", "z");
    Write("zz.jpg", "zz");
    Start();
    std::strcpy(Table.storage[2].Name, "x.jpg"); // twins of x.jpg
    std::strcpy(Table.storage[3].Name, "x.jpg");
    EntryNames entries;
    const auto find = [&](const std::string& name) {
        char record[kThumbNameBytes] = {};
        name.copy(record, sizeof record);
        return FindThumbEntry(entries, record);
    };
    EXPECT_EQ(find("x.jpg"), 0);
    EXPECT_EQ(find("y.jpg"), 1);
    EXPECT_EQ(find("x.jpg"), 2);
    EXPECT_EQ(find("y.jpg"), 1) << "a second record of the one entry";
    EXPECT_EQ(find("x.jpg"), 3);
    EXPECT_EQ(find("x.jpg"), 3);
    EXPECT_EQ(find("X.jpg"), kNoThumbEntry);
    EXPECT_EQ(find("gone.jpg"), kNoThumbEntry);
    EXPECT_EQ(find(std::string(kThumbNameBytes, 'x')), kNoThumbEntry);
}

} // namespace

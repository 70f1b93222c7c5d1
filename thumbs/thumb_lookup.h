// Matching thumbnail records to entries, by name alone.
#pragma once

#include "thumbs/thumb_record.h"

#include <string_view>
#include <unordered_map>
#include <vector>

// The entry table's names, made once for the many lookups of a grid paint. Files whose names
// differ only in case share one lower-case name in the records, which an update writes in
// table order: the records of such a name go to its entries in turn.
class EntryNames {
  public:
    EntryNames();

  private:
    friend std::int32_t FindThumbEntry(EntryNames& entries, const char (&name)[kThumbNameBytes]);
    std::unordered_map<std::string_view, std::int32_t> next_; // the entry of the next record
    std::vector<std::int32_t> sameName_; // the next entry of the same name, or -1
};

inline constexpr std::int32_t kNoThumbEntry = -10000;

// The entry of the next record named exactly name (case counts): the first entry of that name
// for its first record, the second for the second and so on, the last one for every record
// beyond, so that of two records for one entry the later shows. kNoThumbEntry for a stale
// record.
std::int32_t FindThumbEntry(EntryNames& entries, const char (&name)[kThumbNameBytes]);

// The names a fast update reads from "thumb": kMaxThumbRecords slots, owned by the main
// window.
extern char (*ThumbNames)[kThumbNameBytes];

// Whether name is one of ThumbNames slots 0 .. n - 1 (case counts).
bool ThumbNameKnown(const char* name, std::int32_t n);

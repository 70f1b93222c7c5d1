// Matching thumbnail records to entries, by name alone.
#pragma once

#include "thumbs/thumb_record.h"

#include <string_view>
#include <unordered_map>

// The entry table's names, each with the index of the first entry of that name; made once
// for the many lookups of a grid paint.
class EntryNames {
  public:
    EntryNames();

  private:
    friend std::int32_t FindThumbEntry(const EntryNames& entries,
                                       const char (&name)[kThumbNameBytes]);
    std::unordered_map<std::string_view, std::int32_t> first_;
};

inline constexpr std::int32_t kNoThumbEntry = -10000;

// The index of the first entry named exactly name (case counts), or kNoThumbEntry for a
// stale record.
std::int32_t FindThumbEntry(const EntryNames& entries, const char (&name)[kThumbNameBytes]);

// Whether name is one of ThumbNames slots 0 .. n - 1 (case counts).
bool ThumbNameKnown(const char* name, std::int32_t n);

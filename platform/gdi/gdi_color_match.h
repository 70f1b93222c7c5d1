// Nearest-colour matching into a colour table (squared RGB distance, lowest index on ties),
// with a direct-mapped cache keyed by the colour's 5-5-5 bits that remembers exact colours,
// made once a matcher has answered a few hundred lookups.
#pragma once

#include "platform/win_gdi.h"

#include <cstdint>
#include <vector>

namespace platform::gdi {

class ColorMatcher {
  public:
    // usable may be null (every entry may be picked); the table must outlive the matcher.
    ColorMatcher(const RGBQUAD* colors, int count, const bool* usable);

    // The index of the entry nearest to rgb (0x00RRGGBB); 0 for an empty table.
    std::uint8_t Nearest(std::uint32_t rgb);

  private:
    std::uint8_t Search(std::uint32_t rgb) const;

    const RGBQUAD* colors_;
    int count_;
    const bool* usable_;
    int directLookups_ = 0;
    std::vector<std::uint32_t> keys_; // 0x01RRGGBB when filled, 0 when empty
    std::vector<std::uint8_t> values_;
};

} // namespace platform::gdi

// Where the user is in the entry table and what the panes show.
#pragma once

#include <cstdint>

struct BrowsingState {
    std::int32_t PreviousIndex = 0;
    std::int32_t ListTop = 0;
    std::int32_t ListSpan = 0; // visible list rows minus one
    bool LoadPending = false;
    bool ThumbMode = false;
    std::int32_t GridTop = 0;
};

extern BrowsingState Browse;

inline constexpr int kListRowHeight = 14;

// ListSpan for a list client area of the given height.
inline std::int32_t ListSpanFor(int clientHeight) {
    return clientHeight / kListRowHeight - 1;
}

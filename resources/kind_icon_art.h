// The pictures of the kind icon strip: one 16 x 12 cell per file kind; a kind without a
// picture has a blank cell (its rows null).
#pragma once

inline constexpr int kKindIconCells = 16;
inline constexpr int kKindIconWidth = 16;
inline constexpr int kKindIconHeight = 12;
inline constexpr int kKindStripWidth = kKindIconCells * kKindIconWidth;

extern const char* const kKindIconArt[kKindIconCells][kKindIconHeight];

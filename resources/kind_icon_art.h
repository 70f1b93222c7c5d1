// The pictures of the kind icon strip: one 16 x 12 cell per file kind that has one.
#pragma once

inline constexpr int kKindIconCells = 8;
inline constexpr int kKindIconWidth = 16;
inline constexpr int kKindIconHeight = 12;
inline constexpr int kKindStripWidth = 152; // the last 24 columns stay white

extern const char* const kKindIconArt[kKindIconCells][kKindIconHeight];

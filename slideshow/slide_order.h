// The random order of the slides: drawings without repeats over all entries, one cycle at a
// time, each entry's Shown flag saying whether the cycle has drawn it.
#pragma once

#include <cstdint>

// The next pseudo-random number in 0 .. n - 1 from RandomSeed; n must be at least 1. From
// RandomSeed 12345, NextRandom(10) leaves 3687143886 there and gives 6.
std::int32_t NextRandom(std::int32_t n);

// Clears Shown in every entry: a new cycle.
void ClearShown();
// Whether some entry's Shown is clear.
bool AnyUnshown();
// Draws an entry the cycle has not drawn yet, marks it Shown and gives its index; Count when
// the cycle is complete (and on an empty table, where nothing is drawn).
std::int32_t PickUnshown();

// Replays one in-place selection sort pass on a permutation, in O(n log n).
#pragma once

#include <vector>

// order[p] is the record at position p; rankOf[r] is record r's key, a rank
// from 0 up, lower ranks first. For
// each position i in turn, picks the leftmost position at or after i holding the lowest rank
// and exchanges its record with the one at i, as the plain pass over the records does.
void ReplaySelectionPass(std::vector<int>& order, const std::vector<int>& rankOf);

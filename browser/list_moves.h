// Walking the list from the keyboard: one entry or one page at a time.
#pragma once

// One entry back or forward. The list scrolls by at most one row, and only when the new
// current row lies beyond the visible rows on the side of the step.
void StepBack();
void StepForward();

// ListSpan entries back or forward: the new current entry becomes the first visible row
// (back) or the last (forward), and the view loads it.
void PageBack();
void PageForward();

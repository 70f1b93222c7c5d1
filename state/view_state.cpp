/*
 * Holds the pane's shared state and a spin lock, BlitBusy, for drawing.
 */
#include "state/view_state.h"

ViewPaneState View;

void ClaimBlit() {
    // The old value 0 means this caller took the lock. Claiming it twice on one thread would spin
    // forever.
    while (View.BlitBusy.exchange(1, std::memory_order_acquire) != 0) {
    }
}

void ReleaseBlit() {
    View.BlitBusy.store(0, std::memory_order_release);
}

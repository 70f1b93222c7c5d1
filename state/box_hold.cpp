/*
 * Defines the flag that the slideshow window sets at its creation and clears at its destruction.
 */
#include "state/box_hold.h"

bool BoxesHeldBack = false;

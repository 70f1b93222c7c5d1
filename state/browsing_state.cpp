/*
 * Holds the one browsing state, starting from its header's defaults.
 */
#include "state/browsing_state.h"

BrowsingState Browse;

/*
 * Defines the one Browse object that the grid code shares.
 */
#include "browser/browsing_state.h"

BrowsingState Browse;

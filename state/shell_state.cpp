/*
 * Holds the one shell state, its window handles null until start-up.
 */
#include "state/shell_state.h"

ShellState Shell;

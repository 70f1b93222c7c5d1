#include "browser/key_commands.h"

// The keyboard commands arrive with the file operations; until then keys do nothing.
void HandleKey(int) {}

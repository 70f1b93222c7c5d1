// Making another directory the browsed one.
#pragma once

// name: relative to the current directory, or a drive such as "c:".
void EnterDirectory(const char* name);

// Orders the entry table by one of the sort modes.
#pragma once

void SortEntries(int mode);

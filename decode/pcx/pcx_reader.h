// The PCX reader: a run-length encoded 256-colour PCX file into an 8-bit surface.
#pragma once

// Always draws into the view pane, whatever the caller.
void ReadPcx(const char* path);

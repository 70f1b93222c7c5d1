// The BMP reader: a Windows bitmap file into a surface of the file's own depth.
#pragma once

// Draws into the view pane when displayNow is set.
void ReadBmp(const char* path, bool displayNow);

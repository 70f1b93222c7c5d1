// Drawing the file list: its drawing objects, kept from the window's creation to its
// destruction, the paint handler and the drawing of single rows.
#pragma once

#include "platform/win32.h"

void CreateListDrawing(HWND list);
void ReleaseListDrawing(HWND list);

// Reads the list's client rectangle again, which row backgrounds and the full fill use;
// answers its height.
int ReadListClient(HWND list);

void PaintList();
// Draws entry index's row if it is visible; does nothing otherwise.
void DrawListRow(int index);

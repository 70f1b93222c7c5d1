// The view pane's next and previous pictures decoded ahead (the option DecodeNeighbours), so
// that a step to one shows it at once. Each is decoded at the size the pane shows it, on one
// worker thread, once the current picture is shown; what it was made from (the entry, the
// file's size and time, the shape, the settings' JPEG quality, the scan) is checked again
// before use, and a picture that no longer matches is dropped. Nothing is decoded ahead on an
// 8-bit display, whose view decode quantises to a palette.
#pragma once

#include "decode/decoded_picture.h"
#include "platform/win32.h"

#include <cstdint>

// The timer of the view pane that starts the decodes once its JPEG decode has ended.
inline constexpr UINT_PTR kNeighbourTimer = 0x4E42;

// The picture decoded ahead for entry index, when it still matches its file; empty otherwise.
// Every job that is not index's neighbour is dropped, a decode of one stopped.
DecodedPicture TakeNeighbour(std::int32_t index);

// Once the current picture is shown: its neighbours' decodes start, now or, while the view
// decodes a JPEG file, when that has ended (the timer).
void DecodeNeighboursOnceShown();
// The timer's tick.
void NeighbourTimerTick();

// Whether no neighbour waits to start or decodes.
bool NeighboursSettled();

// Lets go of every picture held ahead and stops the worker.
void DropNeighbours();

// The background decoder of the view pane: one JPEG decode at a time, on a thread of its own.
#pragma once

// Starts decoding a JPEG file on the background decoder and returns at once; draws.
void StartJpegDecode(const char* path);

// Stops a running background decode and waits until it has ended.
void StopDecode();

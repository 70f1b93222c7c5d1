// The synchronous JPEG path, for callers that draw the surface themselves.
#pragma once

// Decodes a JPEG file completely into a 24-bit surface before returning; does not draw.
void DecodeJpeg(const char* path);

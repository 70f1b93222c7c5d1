// The JPEG reader as the kind table calls it: the view path when the load draws, else the
// synchronous path.
#pragma once

// displayNow: StartJpegDecode, which decodes in the background while it draws; otherwise
// DecodeJpeg, which returns with the whole picture in the surface.
void ReadJpeg(const char* path, bool displayNow);

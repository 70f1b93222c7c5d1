// The decompression options of the sessions, applied after the header is read.
#pragma once

#include "decode/jpeg/jpeg_session.h"

// The view path: quantised to a palette on 8-bit displays (dithering and passes from the
// settings), DCT method and upsampling from the settings.
void SetJpegOptions(JpegSession& s);
// The view path's options for true-colour rows whatever the display: for a decode apart
// that is to give the view's pixels.
void SetTrueColourJpegOptions(JpegSession& s);
// The synchronous path and the decodes apart: fast integer DCT, plain upsampling, no
// quantisation.
void SetFastJpegOptions(JpegSession& s);

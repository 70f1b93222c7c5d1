// The decompression options of the sessions, applied after the header is read.
#pragma once

#include "decode/decode_apart.h"
#include "decode/jpeg/jpeg_session.h"

// The view path: quantised to a palette on 8-bit displays (dithering and passes from the
// settings), DCT method and upsampling from the settings.
void SetJpegOptions(JpegSession& s);
// For a decode apart that is to give the view's true-colour pixels: box, and the settings'
// DCT method and upsampling as the view decodes with them, read on the interface thread.
ApartShape ViewJpegShape(PictureSize box);
// The decodes apart: no quantisation, the DCT method and upsampling already chosen.
void SetApartJpegOptions(JpegSession& s);
// The synchronous path and the decodes apart: fast integer DCT, plain upsampling, no
// quantisation.
void SetFastJpegOptions(JpegSession& s);

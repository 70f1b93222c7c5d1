// The JPEG decodes into the surface at the library's scale nearest above the size the picture
// is shown at, so that a large photo fitted to the pane or the screen costs a fraction of its
// full decode.
#pragma once

#include "decode/jpeg/jpeg_session.h"

// SetJpegOptions, and the scale: M/8 with the smallest M whose output is no smaller than the
// picture as the pane shows it (turned as it will be), 8/8 when it is shown at its own size.
void SetViewJpegOptions(JpegSession& s);

// SetFastJpegOptions, and the scale above the size a load that does not draw shows the
// picture at (LoadScale): a slide's or a picture window's fit; 8/8 for any other.
void SetFastShownJpegOptions(JpegSession& s);

// Pictures drawn for the scenes: photo-like, with fine texture and sharp edges, so that the
// JPEG coding leaves real artefacts for the decoder to reproduce.
#pragma once

#include "tests/e2e/screen_image.h"

namespace e2e {

// Sky, sun, mountains, hills and a meadow; variant 0 is day, 1 is dusk, 2 is a grey morning.
Image Landscape(int width, int height, int variant = 0);

} // namespace e2e

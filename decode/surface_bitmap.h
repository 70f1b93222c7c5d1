// Making the display surface's bitmap and palette, and letting them go.
#pragma once

#include <cstdint>

// Replaces the surface bitmap with a DIB section made from the header and selects it into the
// surface context. When none can be made (a zero or too large size) the surface holds no
// picture: bits is null, the header reads 0 x 0, and a load that draws shows the empty pane.
void NewSurface();

// rgb: count colours (at most 256) of red, green, blue bytes. They become the bitmap's colour
// table and the new logical palette, selected into the view context and realised.
void InstallPalette(const std::uint8_t* rgb, int count);

// Deletes the bitmap and the palette after putting back what they displaced.
void ReleaseSurface();

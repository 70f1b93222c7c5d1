// A picture shown as its file records it is to be seen: its colours converted from the file's
// colour profile and the picture turned by its orientation, each while its option is on. Both
// are done after the read, before anything shows, reduces or copies the picture.
#pragma once

#include "decode/colour_transform.h"
#include "decode/decoded_picture.h"
#include "decode/surface/picture_fit.h"

#include <cstdint>
#include <memory>
#include <span>

// The threads a large picture's colours are converted on.
unsigned ConversionThreads();
// The orientation a load applies: the recorded one while pictures are turned, else 0.
int OrientationToApply(int recorded);
// A stored picture's size as shown, its sides exchanged when the orientation a load applies
// turns it on its side; the same exchange takes a shown size back to the stored one.
PictureSize ShownSides(PictureSize picture, int recorded);
// The conversion a load applies: null while profiles are not followed, or when the profile
// asks for none (see TransformForProfile).
std::shared_ptr<const ColourTransform> ColoursToApply(std::span<const std::uint8_t> profile);

// The surface's picture converted and turned, placed anew when turned; drawing repaints the
// pane's frame around the turned place.
void ShowSurfaceAsRecorded(int orientation, std::span<const std::uint8_t> profile, bool drawing);

// The surface's 24-bit rows, or the palette of an 8-bit picture, converted.
void ConvertSurfaceColours(const ColourTransform& transform);

// A picture decoded apart, converted on the calling thread and turned into a bitmap of its
// own; it is left as it is when no bitmap of the turned size can be made.
void ShowDecodedAsRecorded(DecodedPicture& decoded, int orientation,
                           std::span<const std::uint8_t> profile);

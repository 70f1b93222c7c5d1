/*
 * Frees a decoded picture nobody took and tells its unreduced size; discarding clears the struct,
 * so repeating it is harmless.
 */
#include "decode/decoded_picture.h"

void DiscardDecodedPicture(DecodedPicture& decoded) {
    if (decoded.bitmap)
        DeleteObject(decoded.bitmap);
    decoded = DecodedPicture{};
}

SIZE NaturalSize(const DecodedPicture& decoded) {
    if (decoded.naturalWidth > 0 && decoded.naturalHeight > 0)
        return {decoded.naturalWidth, decoded.naturalHeight};
    return {decoded.width, decoded.height};
}

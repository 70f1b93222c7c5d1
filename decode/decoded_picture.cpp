#include "decode/decoded_picture.h"

void DiscardDecodedPicture(DecodedPicture& decoded) {
    if (decoded.bitmap)
        DeleteObject(decoded.bitmap);
    decoded = DecodedPicture{};
}

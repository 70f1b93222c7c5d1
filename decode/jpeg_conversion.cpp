// Converts nothing yet: the temporary JPEG file is left as it is.
#include "decode/jpeg_conversion.h"

void ConvertToJpeg(const char*, std::int32_t) {}

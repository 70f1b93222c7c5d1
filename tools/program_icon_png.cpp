// ruvimo-icon SIZE OUT.png: the program icon drawn at SIZE x SIZE pixels for the desktop's icon
// theme. Multiples of the 32 x 32 art repeat each pixel, which keeps the pixel art crisp; other
// sizes average the art pixels each target pixel covers.
#include "platform/icons/icon_scale.h"
#include "resources/icon_art_pixels.h"
#include "resources/program_icon_art.h"
#include "tools/png_file.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kArtSize = 32;
constexpr int kLargestSize = 1024;

// The size a whole argument gives, 0 when it is not a number from 1 to kLargestSize.
int SizeArgument(const char* text) {
    char* end = nullptr;
    const long size = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || size < 1 || size > kLargestSize)
        return 0;
    return static_cast<int>(size);
}

} // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? SizeArgument(argv[1]) : 0;
    if (size == 0) {
        std::fprintf(stderr, "usage: ruvimo-icon SIZE OUT.png (SIZE 1 to %d)\n", kLargestSize);
        return 2;
    }
    const platform::icon::IconPixels art{kArtSize, kArtSize,
                                         ArtPixels(kProgramIconLarge, kArtSize)};
    const platform::icon::IconPixels icon = platform::icon::ScaleIcon(art, size);
    if (!png::WritePng(argv[2], size, size, icon.argb, true)) {
        std::fprintf(stderr, "ruvimo-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

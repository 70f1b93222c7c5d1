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

} // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 1 || size > kLargestSize) {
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

#include "decode/gif/gif_header.h"

#include "decode/gif/gif_blocks.h"
#include "decode/reader_messages.h"

#include <cstring>

namespace {

constexpr std::uint8_t kExtension = '!', kTrailer = ';', kImage = ',';
constexpr std::uint8_t kHasColourTable = 0x80, kInterlaced = 0x40, kTableSizeBits = 0x07;

int U16At(const std::uint8_t* bytes) {
    return bytes[0] | bytes[1] << 8;
}

// "GIF" and a version, which need not be one of the two published ones.
void ReadSignature(ByteSource& source, ReaderLog& log) {
    std::uint8_t signature[6];
    if (!source.ReadAll(signature, sizeof signature) || std::memcmp(signature, "GIF", 3) != 0)
        FailRead(GifNotGif);
    if (std::memcmp(signature + 3, "87a", 3) != 0 && std::memcmp(signature + 3, "89a", 3) != 0)
        log.Trace(GifVersionTrace, {signature[3], signature[4], signature[5]});
}

// Reads the table a flags byte announces into the first entries of colorMap; answers its
// number of entries, 0 when there is none.
int ReadColourTable(ByteSource& source, std::uint8_t flags, std::uint8_t* colorMap) {
    if (!(flags & kHasColourTable))
        return 0;
    const int entries = 2 << (flags & kTableSizeBits);
    ReadGifBytes(source, colorMap, 3 * static_cast<std::size_t>(entries));
    return entries;
}

// The logical screen: its size and background are not used; its table is the global one.
int ReadScreen(ByteSource& source, ReaderLog& log, std::uint8_t* colorMap) {
    std::uint8_t screen[7];
    ReadGifBytes(source, screen, sizeof screen);
    const std::uint8_t aspect = screen[6];
    if (aspect != 0 && aspect != 49)
        log.Trace(GifAspectTrace, {aspect});
    return ReadColourTable(source, screen[4], colorMap);
}

// Passes over the extensions and stray bytes before the image descriptor.
void FindImage(ByteSource& source, ReaderLog& log) {
    for (;;) {
        const std::uint8_t byte = ReadGifByte(source);
        if (byte == kImage)
            return;
        if (byte == kTrailer)
            FailRead(GifNoImage);
        if (byte == kExtension) {
            log.Trace(GifExtensionTrace, {ReadGifByte(source)});
            SkipGifBlocks(source);
        } else {
            log.Warning(GifStrayByte, {byte});
        }
    }
}

// A picture without pixels is told as such, before whatever its data may raise.
const char* NoPixels(const GifImage& image) {
    if (image.width == 0)
        return "a GIF picture of width 0";
    if (image.height == 0)
        return "a GIF picture of height 0";
    return nullptr;
}

} // namespace

void ReadGifHeader(ByteSource& source, ReaderLog& log, GifImage* image) {
    std::memset(image->colorMap, 0, sizeof image->colorMap);
    image->noPixels = nullptr;
    ReadSignature(source, log);
    int colours = ReadScreen(source, log, image->colorMap);
    FindImage(source, log);
    std::uint8_t descriptor[9];
    ReadGifBytes(source, descriptor, sizeof descriptor);
    image->width = U16At(descriptor + 4);
    image->height = U16At(descriptor + 6);
    image->interlaced = descriptor[8] & kInterlaced;
    image->noPixels = NoPixels(*image);
    if (const int local = ReadColourTable(source, descriptor[8], image->colorMap))
        colours = local;
    image->inputCodeSize = ReadGifByte(source);
    if (image->inputCodeSize < 2 || image->inputCodeSize > 11)
        FailRead(GifCodeSizeBad, {image->inputCodeSize});
    log.Trace(GifImageTrace, {image->width, image->height, colours});
}

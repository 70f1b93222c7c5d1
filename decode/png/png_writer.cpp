#include "decode/png/png_writer.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <spng.h>

namespace {

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

// The library's text records point into text, which outlives the encoding.
std::vector<spng_text> TextChunks(std::span<const PngText> text) {
    std::vector<spng_text> chunks(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        spng_text& chunk = chunks[i];
        std::memset(&chunk, 0, sizeof chunk);
        std::strncpy(chunk.keyword, text[i].keyword.c_str(), sizeof chunk.keyword - 1);
        chunk.type = SPNG_TEXT;
        chunk.length = text[i].text.size();
        chunk.text = const_cast<char*>(text[i].text.c_str());
    }
    return chunks;
}

} // namespace

std::vector<std::uint8_t> EncodePng(std::span<const std::uint8_t> rgba, std::uint32_t width,
                                    std::uint32_t height, std::span<const PngText> text) {
    if (rgba.size() != std::size_t{4} * width * height)
        return {};
    const Context context(spng_ctx_new(SPNG_CTX_ENCODER), &spng_ctx_free);
    if (!context)
        return {};
    spng_ctx* png = context.get();
    spng_ihdr header{};
    header.width = width;
    header.height = height;
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    std::vector<spng_text> chunks = TextChunks(text);
    // The fastest compression: the files written are small, and written on the way of work
    // the user waits for, where the default level costs more than reducing the picture.
    spng_set_option(png, SPNG_IMG_COMPRESSION_LEVEL, 1);
    if (spng_set_option(png, SPNG_ENCODE_TO_BUFFER, 1) != 0 || spng_set_ihdr(png, &header) != 0 ||
        (!chunks.empty() &&
         spng_set_text(png, chunks.data(), static_cast<std::uint32_t>(chunks.size())) != 0) ||
        spng_encode_image(png, rgba.data(), rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) != 0)
        return {};
    std::size_t size = 0;
    int error = 0;
    void* bytes = spng_get_png_buffer(png, &size, &error);
    if (!bytes)
        return {};
    const auto* begin = static_cast<const std::uint8_t*>(bytes);
    std::vector<std::uint8_t> file(begin, begin + size);
    std::free(bytes);
    return file;
}

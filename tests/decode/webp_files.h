// WebP files made in the tests: pictures encoded by the library's own encoder, and the
// extended and animated containers around them assembled chunk by chunk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <webp/encode.h>

namespace webp_test {

// A picture as the encoder takes it: red, green, blue, alpha, top row first.
struct Rgba {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// A width x height picture whose pixel (x, y) is colour(x, y) as {r, g, b, a}.
inline Rgba Make(int width, int height, auto colour) {
    Rgba picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (const std::uint8_t channel : colour(x, y))
                picture.pixels.push_back(channel);
    return picture;
}

// The picture encoded losslessly, or lossy at the quality, as a whole file.
inline std::string Encode(const Rgba& picture, bool lossless, float quality = 90) {
    std::uint8_t* out = nullptr;
    const int stride = 4 * picture.width;
    const std::size_t size = lossless ? WebPEncodeLosslessRGBA(picture.pixels.data(), picture.width,
                                                               picture.height, stride, &out)
                                      : WebPEncodeRGBA(picture.pixels.data(), picture.width,
                                                       picture.height, stride, quality, &out);
    std::string file(reinterpret_cast<const char*>(out), size);
    WebPFree(out);
    return file;
}

inline std::string Le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

// A chunk: its four-character code, its size, its payload and the pad byte of an odd one.
inline std::string Chunk(const std::string& fourcc, const std::string& payload) {
    std::string chunk = fourcc + Le(static_cast<std::uint32_t>(payload.size()), 4) + payload;
    if (payload.size() % 2 != 0)
        chunk += '\0';
    return chunk;
}

inline std::string Riff(const std::string& chunks) {
    return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WEBP" + chunks;
}

// The chunks of an encoded file after its RIFF header (its image chunks, for a simple file).
inline std::string ChunksOf(const std::string& file) {
    return file.substr(12);
}

// The extended header's feature flags.
constexpr std::uint8_t kIccFlag = 0x20, kAlphaFlag = 0x10, kExifFlag = 0x08, kAnimationFlag = 0x02;

inline std::string Vp8x(std::uint8_t flags, int canvasWidth, int canvasHeight) {
    return Chunk("VP8X", std::string(1, static_cast<char>(flags)) + std::string(3, '\0') +
                             Le(canvasWidth - 1, 3) + Le(canvasHeight - 1, 3));
}

// A frame of an animation: an encoded file placed at an even offset on the canvas.
struct Frame {
    int x = 0;
    int y = 0;
    Rgba picture;
};

inline std::string Animation(int canvasWidth, int canvasHeight, const std::vector<Frame>& frames) {
    std::string chunks = Vp8x(kAnimationFlag | kAlphaFlag, canvasWidth, canvasHeight) +
                         Chunk("ANIM", Le(0xFFFFFFFF, 4) + Le(0, 2));
    for (const Frame& frame : frames)
        chunks +=
            Chunk("ANMF", Le(frame.x / 2, 3) + Le(frame.y / 2, 3) + Le(frame.picture.width - 1, 3) +
                              Le(frame.picture.height - 1, 3) + Le(100, 3) + '\0' +
                              ChunksOf(Encode(frame.picture, true)));
    return Riff(chunks);
}

} // namespace webp_test

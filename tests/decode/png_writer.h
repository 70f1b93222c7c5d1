// PNG files for the tests, written by the PNG library's own encoder from samples as it takes
// them (packed below 8 bits, in the machine's byte order at 16), and the chunk surgery the
// tests of damaged and animated files need.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <spng.h>
#include <string>
#include <vector>

namespace png_test {

struct PngFile {
    // The samples must be as many bytes as these sizes, the depth and the colour type call for, or
    // Encode returns nothing.
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 8;
    int colourType = SPNG_COLOR_TYPE_TRUECOLOR;
    bool interlaced = false;
    std::vector<std::uint8_t> samples; // the rows
    std::vector<std::uint8_t> palette; // red, green, blue each
    std::optional<spng_trns> transparency;
    // Left empty, this and the profile write no chunk; the same goes for an empty palette.
    std::string exif;
    std::string profile;
};

// The file's bytes; empty when the encoder refuses it.
inline std::string Encode(const PngFile& file) {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header{file.width,
                     file.height,
                     static_cast<std::uint8_t>(file.bitDepth),
                     static_cast<std::uint8_t>(file.colourType),
                     0,
                     0,
                     static_cast<std::uint8_t>(file.interlaced ? SPNG_INTERLACE_ADAM7 : 0)};
    spng_set_ihdr(ctx, &header);
    if (!file.palette.empty()) {
        spng_plte plte{};
        plte.n_entries = static_cast<std::uint32_t>(file.palette.size() / 3);
        // The alpha here is a filler: a palette's transparency is written separately, from the
        // file's transparency field.
        for (std::uint32_t i = 0; i < plte.n_entries; ++i)
            plte.entries[i] = {file.palette[3 * i], file.palette[3 * i + 1],
                               file.palette[3 * i + 2], 255};
        spng_set_plte(ctx, &plte);
    }
    if (file.transparency) {
        spng_trns trns = *file.transparency;
        spng_set_trns(ctx, &trns);
    }
    // The chunk structure only points into this copy, which is declared outside the condition so
    // that it lasts until the context is freed. The profile below is held the same way.
    std::string exif = file.exif;
    spng_exif exifChunk{exif.size(), exif.data()};
    if (!exif.empty())
        spng_set_exif(ctx, &exifChunk);
    std::string profile = file.profile;
    spng_iccp iccp{"test profile", profile.size(), profile.data()};
    if (!profile.empty())
        spng_set_iccp(ctx, &iccp);
    std::string bytes;
    // SPNG_FMT_PNG takes the samples in the file's own format without converting them, and
    // finalizing adds the closing IEND.
    if (spng_encode_image(ctx, file.samples.data(), file.samples.size(), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE) == 0) {
        std::size_t length = 0;
        int error = 0;
        void* buffer = spng_get_png_buffer(ctx, &length, &error);
        if (buffer)
            bytes.assign(static_cast<const char*>(buffer), length);
        // The buffer passes to the caller, so it is freed here once copied; freeing a null one
        // does nothing.
        std::free(buffer);
    }
    spng_ctx_free(ctx);
    return bytes;
}

// A chunk as the file holds it: length, type, data, checksum.
struct Chunk {
    std::string type;
    std::string data;
};

inline std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // The cast keeps a byte above 127 from being sign-extended into the upper bits of the sum.
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

inline std::vector<Chunk> Chunks(const std::string& png) {
    std::vector<Chunk> chunks;
    // Starts past the 8-byte signature. 12 bytes are the least a chunk takes, so a shorter
    // remainder ends the walk. The stored checksums are skipped, not verified.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        std::uint32_t length = 0;
        for (int i = 0; i < 4; ++i)
            length = length << 8 | static_cast<std::uint8_t>(png[at + i]);
        chunks.push_back({png.substr(at + 4, 4), png.substr(at + 8, length)});
        at += 12 + length;
    }
    return chunks;
}

inline std::string Assemble(const std::vector<Chunk>& chunks) {
    std::string png = "\x89PNG\r\n\x1a\n";
    for (const Chunk& chunk : chunks) {
        png += BigEndian(static_cast<std::uint32_t>(chunk.data.size()));
        png += chunk.type + chunk.data;
        // The checksum covers the type and data but not the length.
        png += BigEndian(Crc32(chunk.type + chunk.data));
    }
    return png;
}

} // namespace png_test

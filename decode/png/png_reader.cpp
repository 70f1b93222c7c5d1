// The library reads the file through a callback on the byte source, so that only its chunks,
// not the whole file, are in memory, and hands the image over one scanline at a time, which
// goes to the target at once: the picture is in memory only once. The library reports every
// failure as a code, so nothing jumps or throws through it.
#include "decode/png/png_reader.h"

#include "decode/exif_orientation.h"
#include "decode/png/png_rows.h"

#include <memory>
#include <spng.h>

namespace {

// Bounds on what the library keeps of the chunks beside the image: one chunk's length, and
// all it holds of them (decompressed text and profiles included).
constexpr std::size_t kMostChunkBytes = std::size_t{16} << 20;
constexpr std::size_t kMostKeptBytes = std::size_t{64} << 20;
// Palettes beyond this leave too few of an 8-bit display's free entries to show them.
constexpr std::uint32_t kMostPaletteColours = 236;

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

int ReadFromSource(spng_ctx*, void* user, void* to, std::size_t length) noexcept {
    ByteSource& source = *static_cast<ByteSource*>(user);
    return source.ReadAll(static_cast<std::uint8_t*>(to), length) ? 0 : SPNG_IO_EOF;
}

bool EndedEarly(int error) {
    return error == SPNG_IO_EOF || error == SPNG_EOF;
}

std::string ReasonOf(int error) {
    if (EndedEarly(error))
        return "a PNG file whose data ends early";
    if (error == SPNG_ESIGNATURE)
        return "not a PNG file (its signature is wrong)";
    if (error == SPNG_EMEM)
        return "not enough memory for the PNG file";
    if (error == SPNG_ECHUNK_LIMITS)
        return "a PNG file whose chunks hold more than this program takes";
    return std::string("a damaged PNG file: ") + spng_strerror(error);
}

Context OpenContext(ByteSource& source) {
    Context context(spng_ctx_new(0), &spng_ctx_free);
    if (!context)
        return context;
    spng_set_png_stream(context.get(), ReadFromSource, &source);
    spng_set_chunk_limits(context.get(), kMostChunkBytes, kMostKeptBytes);
    // A damaged ancillary chunk is passed over; a damaged image chunk ends the read.
    spng_set_crc_action(context.get(), SPNG_CRC_ERROR, SPNG_CRC_DISCARD);
    return context;
}

// What the file declares before its image data, and how it is to be decoded.
struct PngImage {
    spng_ihdr header{};
    spng_plte palette{};
    PngSamples samples = PngSamples::Rgb8;
    int format = SPNG_FMT_RGB8;
    int flags = SPNG_DECODE_PROGRESSIVE;
};

int ReadImageHeader(spng_ctx* context, PngImage& image) {
    if (const int error = spng_get_ihdr(context, &image.header))
        return error;
    // The first look past the header reads the chunks up to the image data.
    spng_trns transparency{};
    const int trns = spng_get_trns(context, &transparency);
    if (trns != 0 && trns != SPNG_ECHUNKAVAIL)
        return trns;
    const bool transparent = trns == 0;
    const spng_ihdr& h = image.header;
    if (h.color_type == SPNG_COLOR_TYPE_INDEXED) {
        if (const int error = spng_get_plte(context, &image.palette))
            return error;
        if (!transparent && image.palette.n_entries <= kMostPaletteColours) {
            image.samples = PngSamples::Indices;
            image.format = SPNG_FMT_PNG;
            return 0;
        }
    }
    const bool alpha = transparent || h.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ||
                       h.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    if (h.bit_depth == 16) {
        image.samples = PngSamples::Rgba16;
        image.format = SPNG_FMT_RGBA16;
    } else if (alpha) {
        image.samples = PngSamples::Rgba8;
        image.format = SPNG_FMT_RGBA8;
    }
    if (alpha)
        image.flags |= SPNG_DECODE_TRNS;
    return 0;
}

bool BeginPicture(const PngImage& image, PictureTarget& target) {
    const auto width = static_cast<std::int32_t>(image.header.width);
    const auto height = static_cast<std::int32_t>(image.header.height);
    if (image.samples != PngSamples::Indices)
        return target.Begin(width, height, 24);
    if (!target.Begin(width, height, 8))
        return false;
    std::uint8_t rgb[3 * 256];
    const std::uint32_t count = image.palette.n_entries;
    for (std::uint32_t i = 0; i < count; ++i) {
        rgb[3 * i] = image.palette.entries[i].red;
        rgb[3 * i + 1] = image.palette.entries[i].green;
        rgb[3 * i + 2] = image.palette.entries[i].blue;
    }
    target.Palette(rgb, static_cast<int>(count));
    return true;
}

// The profile and the orientation, from the chunks read so far.
void KeepMetadata(spng_ctx* context, ReadResult& result) {
    spng_iccp profile{};
    if (result.colourProfile.empty() && spng_get_iccp(context, &profile) == 0) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(profile.profile);
        result.colourProfile.assign(bytes, bytes + profile.profile_len);
    }
    spng_exif exif{};
    if (result.orientation == 0 && spng_get_exif(context, &exif) == 0)
        result.orientation =
            ExifOrientation({reinterpret_cast<const std::uint8_t*>(exif.data), exif.length});
}

// Every scanline into the target; SPNG_EOI when the image is whole, else the error that ended
// it, with the count of scanlines put.
int DecodeRows(spng_ctx* context, const PngImage& image, PictureTarget& target,
               std::uint32_t& scanlines) {
    if (const int error = spng_decode_image(context, nullptr, 0, image.format, image.flags))
        return error;
    const bool interlaced = image.header.interlace_method != SPNG_INTERLACE_NONE;
    PngRows rows(image.samples, image.header.bit_depth, image.header.width, interlaced);
    std::vector<std::uint8_t> scanline(rows.ScanlineBytes());
    for (;;) {
        spng_row_info info{};
        if (const int error = spng_get_row_info(context, &info))
            return error;
        const int error = spng_decode_scanline(context, scanline.data(), scanline.size());
        if (error != 0 && error != SPNG_EOI)
            return error;
        rows.Put(target, static_cast<std::int32_t>(info.row_num), info.pass, scanline.data());
        ++scanlines;
        if (error == SPNG_EOI)
            return error;
    }
}

// The outcome of the image data: whole, a part kept, or refused. A file that ends early shows
// what it held when that is every row, or the rows down to where it ended.
void EndRead(const PngImage& image, int error, std::uint32_t scanlines, bool whole,
             ReadResult& result) {
    const bool rowsKept =
        whole || (scanlines > 0 && image.header.interlace_method == SPNG_INTERLACE_NONE);
    if (error == 0 || (EndedEarly(error) && rowsKept))
        result.outcome = ReadResult::Outcome::Picture;
    if (error != 0)
        result.reason = ReasonOf(error);
}

// The text chunks read so far, in their order.
void KeepText(spng_ctx* context, std::vector<PngText>& text) {
    std::uint32_t count = 0;
    if (spng_get_text(context, nullptr, &count) != 0 || count == 0)
        return;
    std::vector<spng_text> chunks(count);
    if (spng_get_text(context, chunks.data(), &count) != 0)
        return;
    text.clear();
    for (const spng_text& chunk : chunks)
        text.push_back({chunk.keyword, chunk.text ? std::string(chunk.text, chunk.length) : ""});
}

} // namespace

ReadResult ReadPng(ByteSource& source, PictureTarget& target) {
    return ReadPngWithText(source, target, nullptr);
}

ReadResult ReadPngWithText(ByteSource& source, PictureTarget& target, std::vector<PngText>* text) {
    ReadResult result;
    const Context context = OpenContext(source);
    if (!context) {
        result.reason = ReasonOf(SPNG_EMEM);
        return result;
    }
    PngImage image;
    if (const int error = ReadImageHeader(context.get(), image)) {
        result.reason = ReasonOf(error);
        return result;
    }
    KeepMetadata(context.get(), result);
    if (!BeginPicture(image, target))
        return result;
    std::uint32_t scanlines = 0;
    int error = DecodeRows(context.get(), image, target, scanlines);
    const bool whole = error == SPNG_EOI;
    if (whole) {
        // The chunks after the image: the checksum of its last data chunk, an eXIf chunk.
        error = spng_decode_chunks(context.get());
        if (error == 0)
            KeepMetadata(context.get(), result);
    }
    if (text)
        KeepText(context.get(), *text);
    EndRead(image, error, scanlines, whole, result);
    return result;
}

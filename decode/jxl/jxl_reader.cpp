// The whole file goes to the library in memory: it decodes from one buffer without copying,
// while input fed in pieces would be gathered into a copy of its own all the same. The
// library writes the frame into one buffer: its row callback would have it keep a copy of the
// whole frame in floating point besides, three times the picture's size. A picture without
// alpha is written straight into the target's own memory and put in its row order there; one
// with alpha goes through a buffer of its own, mixed into the target row by row.
#include "decode/jxl/jxl_reader.h"

#include "decode/library_rows.h"

#include <jxl/decode.h>
#include <jxl/decode_cxx.h>
#include <jxl/encode.h>
#include <jxl/resizable_parallel_runner.h>
#include <jxl/resizable_parallel_runner_cxx.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace {

// A file larger than the largest picture the surface takes is not read.
constexpr std::uint64_t kMaxFileBytes = std::uint64_t{1} << 30;

const char* const kNotJxl = "not a JPEG XL file";
const char* const kTooLarge = "a JPEG XL file of more than 1 GiB";
const char* const kCorruptHeader = "a JPEG XL file whose header is corrupt";
const char* const kCorruptData = "a JPEG XL file whose data is corrupt";
const char* const kEndsEarly = "a JPEG XL file whose data ends early";
const char* const kNoMemory = "no memory for the JPEG XL picture";

struct JxlRead {
    explicit JxlRead(PictureTarget& picture) : target(picture) {}

    PictureTarget& target;
    JxlDecoderPtr decoder = JxlDecoderMake(nullptr);
    JxlResizableParallelRunnerPtr runner = JxlResizableParallelRunnerMake(nullptr);
    JxlBasicInfo info = {};
    // Red, green, blue, 8 bits each, rows padded to 4 bytes as the target's are; or with
    // alpha, unpadded.
    JxlPixelFormat format = {3, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 4};
    std::vector<std::uint8_t> rgba;
    bool pixelsComing = false; // the output buffer is set for the first frame
    ReadResult result;
};

// The decoder keeps the stored orientation, which the result hands on as every reader's
// does; colours come unpremultiplied, as the row routine mixes them.
bool StartDecoder(JxlRead& read, const std::vector<std::uint8_t>& bytes) {
    JxlDecoder* decoder = read.decoder.get();
    return decoder && read.runner &&
           JxlDecoderSubscribeEvents(decoder, JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING |
                                                  JXL_DEC_FULL_IMAGE) == JXL_DEC_SUCCESS &&
           JxlDecoderSetKeepOrientation(decoder, JXL_TRUE) == JXL_DEC_SUCCESS &&
           JxlDecoderSetUnpremultiplyAlpha(decoder, JXL_TRUE) == JXL_DEC_SUCCESS &&
           JxlDecoderSetParallelRunner(decoder, JxlResizableParallelRunner, read.runner.get()) ==
               JXL_DEC_SUCCESS &&
           JxlDecoderSetInput(decoder, bytes.data(), bytes.size()) == JXL_DEC_SUCCESS;
}

// The target made for the picture the header describes, before any pixel is decoded; false
// when it refuses the size. About one thread per 256 x 256 group, at most one per core.
bool BeginPicture(JxlRead& read) {
    if (JxlDecoderGetBasicInfo(read.decoder.get(), &read.info) != JXL_DEC_SUCCESS) {
        read.result.reason = kCorruptHeader;
        return false;
    }
    read.result.orientation = static_cast<int>(read.info.orientation);
    if (read.info.alpha_bits > 0)
        read.format = {4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    if (!read.target.Begin(static_cast<std::int32_t>(read.info.xsize),
                           static_cast<std::int32_t>(read.info.ysize), 24))
        return false;
    const std::uint32_t suggested =
        JxlResizableParallelRunnerSuggestThreads(read.info.xsize, read.info.ysize);
    const unsigned most = read.target.LibraryThreads();
    JxlResizableParallelRunnerSetThreads(read.runner.get(),
                                         most == 0 ? suggested : std::min(suggested, most));
    return true;
}

bool IsSrgb(const JxlColorEncoding& encoding) {
    return encoding.white_point == JXL_WHITE_POINT_D65 &&
           encoding.transfer_function == JXL_TRANSFER_FUNCTION_SRGB &&
           (encoding.color_space == JXL_COLOR_SPACE_GRAY ||
            (encoding.color_space == JXL_COLOR_SPACE_RGB &&
             encoding.primaries == JXL_PRIMARIES_SRGB));
}

// Pictures the library keeps in its own colour space (lossy ones, mostly) are asked for in
// sRGB, what the pane shows; others come in the file's colours, whose profile is handed on:
// the file's own ICC bytes, or the library's rendering of the colour space it names.
void TakeColourProfile(JxlRead& read) {
    JxlDecoder* decoder = read.decoder.get();
    if (!read.info.uses_original_profile) {
        JxlColorEncoding srgb;
        JxlColorEncodingSetToSRGB(&srgb, read.info.num_color_channels == 1 ? JXL_TRUE : JXL_FALSE);
        JxlDecoderSetPreferredColorProfile(decoder, &srgb);
    }
    JxlColorEncoding encoding;
    if (JxlDecoderGetColorAsEncodedProfile(decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA,
                                           &encoding) == JXL_DEC_SUCCESS &&
        IsSrgb(encoding))
        return;
    std::size_t size = 0;
    if (JxlDecoderGetICCProfileSize(decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA, &size) !=
        JXL_DEC_SUCCESS)
        return;
    std::vector<std::uint8_t>& profile = read.result.colourProfile;
    profile.resize(size);
    if (JxlDecoderGetColorAsICCProfile(decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA,
                                       profile.data(), size) != JXL_DEC_SUCCESS)
        profile.clear();
}

// The target's memory, or for a picture with alpha a buffer of its own.
bool SetPixelOutput(JxlRead& read) {
    JxlDecoder* decoder = read.decoder.get();
    std::span<std::uint8_t> out = read.target.Pixels();
    std::size_t size = 0;
    if (JxlDecoderImageOutBufferSize(decoder, &read.format, &size) != JXL_DEC_SUCCESS) {
        read.result.reason = kCorruptData;
        return false;
    }
    if (read.format.num_channels == 4) {
        try {
            read.rgba.resize(size);
        } catch (const std::bad_alloc&) {
            read.result.reason = kNoMemory;
            return false;
        }
        out = read.rgba;
    }
    read.pixelsComing =
        out.size() >= size &&
        JxlDecoderSetImageOutBuffer(decoder, &read.format, out.data(), size) == JXL_DEC_SUCCESS;
    if (!read.pixelsComing)
        read.result.reason = kCorruptData;
    return read.pixelsComing;
}

void SwapRedAndBlue(std::uint8_t* row, std::size_t width) {
    for (std::size_t x = 0; x < width; ++x, row += 3)
        std::swap(row[0], row[2]);
}

// The library's rows, top row first and red first, put in the target's order where they lie.
void TurnToTargetOrder(std::span<std::uint8_t> pixels, std::size_t width, std::size_t height) {
    const std::size_t stride = pixels.size() / height;
    for (std::size_t top = 0, bottom = height - 1; top <= bottom; ++top, --bottom) {
        std::uint8_t* upper = pixels.data() + top * stride;
        std::uint8_t* lower = pixels.data() + bottom * stride;
        SwapRedAndBlue(upper, width);
        if (top == bottom)
            break;
        SwapRedAndBlue(lower, width);
        std::swap_ranges(upper, upper + 3 * width, lower);
    }
}

// The frame the library wrote, whole or in part, into the target.
void PutPicture(JxlRead& read) {
    read.result.outcome = ReadResult::Outcome::Picture;
    const auto width = static_cast<std::int32_t>(read.info.xsize);
    const auto height = static_cast<std::int32_t>(read.info.ysize);
    if (read.format.num_channels == 3) {
        TurnToTargetOrder(read.target.Pixels(), read.info.xsize, read.info.ysize);
        return;
    }
    for (std::int32_t r = 0; r < height; ++r)
        PutRgbaRow(read.target, r, read.rgba.data() + std::size_t{4} * width * r, width);
}

// A file cut short in its first frame shows what the library decoded of it.
void EndEarly(JxlRead& read) {
    read.result.reason = kEndsEarly;
    if (read.pixelsComing && JxlDecoderFlushImage(read.decoder.get()) == JXL_DEC_SUCCESS)
        PutPicture(read);
}

// One more step of the decode; false once the read is over.
bool Step(JxlRead& read) {
    switch (JxlDecoderProcessInput(read.decoder.get())) {
    case JXL_DEC_BASIC_INFO:
        return BeginPicture(read);
    case JXL_DEC_COLOR_ENCODING:
        TakeColourProfile(read);
        return true;
    case JXL_DEC_NEED_IMAGE_OUT_BUFFER:
        return SetPixelOutput(read);
    case JXL_DEC_FULL_IMAGE:
        PutPicture(read);
        return false;
    case JXL_DEC_NEED_MORE_INPUT:
        EndEarly(read);
        return false;
    default:
        read.result.reason = read.info.xsize == 0 ? kCorruptHeader : kCorruptData;
        return false;
    }
}

} // namespace

ReadResult ReadJxl(ByteSource& source, PictureTarget& target) {
    JxlRead read(target);
    std::vector<std::uint8_t> bytes;
    if (!source.ReadRest(bytes, kMaxFileBytes)) {
        read.result.reason = kTooLarge;
        return read.result;
    }
    const JxlSignature signature = JxlSignatureCheck(bytes.data(), bytes.size());
    if (signature != JXL_SIG_CODESTREAM && signature != JXL_SIG_CONTAINER) {
        read.result.reason = kNotJxl;
        return read.result;
    }
    if (!StartDecoder(read, bytes)) {
        read.result.reason = "the JPEG XL library cannot start";
        return read.result;
    }
    while (Step(read)) {
    }
    return read.result;
}

// The whole file is read into memory, where the library parses it without a copy: its boxes
// point anywhere in the file, and the sizes of the pictures it would decode are checked on the
// same bytes first (decode/heif/heif_coded_sizes.h). The library decodes the whole picture
// before any row can be had; the rows then go to the target one by one.
#include "decode/heif/heif_reader.h"

#include "decode/heif/heif_coded_sizes.h"
#include "decode/library_rows.h"

#include <libheif/heif.h>

#include <algorithm>

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// No HEIF file the surface could show is larger.
constexpr std::uint64_t kLargestFile = std::uint64_t{1} << 30;
// The library's own check of every image's declared size, set to the surface's largest side.
constexpr int kLargestSide = 65535;

struct ContextFree {
    void operator()(heif_context* c) const { heif_context_free(c); }
};
struct HandleRelease {
    void operator()(heif_image_handle* h) const { heif_image_handle_release(h); }
};
struct ImageRelease {
    void operator()(heif_image* i) const { heif_image_release(i); }
};

// Registers the library's codecs once, for every thread.
void StartLibrary() {
    static const heif_error started = heif_init(nullptr);
    (void)started;
}

ReadResult Refused(std::string reason) {
    ReadResult result;
    result.reason = std::move(reason);
    return result;
}

std::string Words(const char* what, const heif_error& error) {
    return std::string(what) + ": " + (error.message != nullptr ? error.message : "");
}

std::vector<std::uint8_t> ColourProfile(const heif_image_handle* handle) {
    const heif_color_profile_type type = heif_image_handle_get_color_profile_type(handle);
    if (type != heif_color_profile_type_prof && type != heif_color_profile_type_rICC)
        return {};
    std::vector<std::uint8_t> profile(heif_image_handle_get_raw_color_profile_size(handle));
    if (profile.empty() ||
        heif_image_handle_get_raw_color_profile(handle, profile.data()).code != heif_error_Ok)
        return {};
    return profile;
}

// The decoded picture's one interleaved plane.
struct Plane {
    const std::uint8_t* bytes;
    int stride;
    int width;
    int height;
    int channels; // 3, or 4 with alpha
};

void PutRow(PictureTarget& target, int y, const std::uint8_t* row, const Plane& p) {
    if (p.channels == 4)
        PutRgbaRow(target, y, row, p.width);
    else
        PutRgbRow(target, y, row, p.width);
}

// Rows of 16-bit little-endian samples of 1 to 16 significant bits, rounded to 8 bits.
void PutDeepRows(const Plane& p, int bits, PictureTarget& target) {
    const std::uint32_t largest = (1u << bits) - 1;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(p.width) * p.channels);
    for (int y = 0; y < p.height; ++y) {
        const std::uint8_t* from = p.bytes + static_cast<std::ptrdiff_t>(y) * p.stride;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::uint32_t v =
                std::min<std::uint32_t>(from[2 * i] | from[2 * i + 1] << 8, largest);
            row[i] = static_cast<std::uint8_t>((v * 255 + largest / 2) / largest);
        }
        PutRow(target, y, row.data(), p);
    }
}

void PutRows(const Plane& p, PictureTarget& target) {
    for (int y = 0; y < p.height; ++y)
        PutRow(target, y, p.bytes + static_cast<std::ptrdiff_t>(y) * p.stride, p);
}

heif_chroma ChromaFor(bool alpha, bool deep) {
    if (deep)
        return alpha ? heif_chroma_interleaved_RRGGBBAA_LE : heif_chroma_interleaved_RRGGBB_LE;
    return alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB;
}

// The primary image's picture into the target, sized by the handle first.
ReadResult DecodePrimary(heif_image_handle* handle, PictureTarget& target) {
    const int width = heif_image_handle_get_width(handle);
    const int height = heif_image_handle_get_height(handle);
    if (!target.Begin(width, height, 24))
        return {};
    const bool alpha = heif_image_handle_has_alpha_channel(handle) != 0;
    const bool deep = heif_image_handle_get_luma_bits_per_pixel(handle) > 8;
    heif_image* decoded = nullptr;
    const heif_error error =
        heif_decode_image(handle, &decoded, heif_colorspace_RGB, ChromaFor(alpha, deep), nullptr);
    const std::unique_ptr<heif_image, ImageRelease> image(decoded);
    if (error.code != heif_error_Ok)
        return Refused(Words("a HEIF picture that cannot be decoded", error));
    Plane plane{nullptr, 0, width, height, alpha ? 4 : 3};
    plane.bytes = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &plane.stride);
    if (heif_image_get_width(decoded, heif_channel_interleaved) != width ||
        heif_image_get_height(decoded, heif_channel_interleaved) != height)
        return Refused("a HEIF picture that is not of the size its file declares");
    const int bits = heif_image_get_bits_per_pixel_range(decoded, heif_channel_interleaved);
    if (plane.bytes == nullptr || (deep && (bits < 1 || bits > 16)))
        return Refused("a HEIF picture the library decoded without pixels this program reads");
    if (deep)
        PutDeepRows(plane, bits, target);
    else
        PutRows(plane, target);
    ReadResult result;
    result.outcome = ReadResult::Outcome::Picture;
    result.orientation = 1;
    result.colourProfile = ColourProfile(handle);
    return result;
}

// The reasons the bytes are refused before the library reads them, empty when none.
std::string Precheck(const std::vector<std::uint8_t>& file) {
    if (heif_check_filetype(file.data(), static_cast<int>(std::min<std::size_t>(
                                             file.size(), 64))) == heif_filetype_no)
        return "not a HEIF file";
    CodedSize size;
    if (CodedSizesFit(file, &size))
        return {};
    if (size.width == 0 && size.height == 0)
        return "a HEIF file whose items' data add up to more than it holds";
    return "a HEIF file holding a coded picture of " + std::to_string(size.width) + " x " +
           std::to_string(size.height) + ", more than can be shown";
}

ReadResult ReadFile(ByteSource& source, PictureTarget& target) {
    std::vector<std::uint8_t> file;
    if (!source.ReadRest(file, kLargestFile))
        return Refused("a HEIF file larger than 1 GiB");
    if (std::string reason = Precheck(file); !reason.empty())
        return Refused(std::move(reason));
    StartLibrary();
    const std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    heif_context_set_maximum_image_size_limit(context.get(), kLargestSide);
    if (target.LibraryThreads() == 1)
        heif_context_set_max_decoding_threads(context.get(), 0); // a grid's tiles in turn
    heif_error error = heif_context_read_from_memory_without_copy(context.get(), file.data(),
                                                                  file.size(), nullptr);
    if (error.code != heif_error_Ok)
        return Refused(Words("a HEIF file that cannot be read", error));
    heif_image_handle* primary = nullptr;
    error = heif_context_get_primary_image_handle(context.get(), &primary);
    const std::unique_ptr<heif_image_handle, HandleRelease> handle(primary);
    if (error.code != heif_error_Ok)
        return Refused(Words("a HEIF file without a picture to show", error));
    return DecodePrimary(primary, target);
}

} // namespace

// The library is C++ behind its C interface and lets a failed allocation out as an exception;
// it ends the read here, as our own allocations' do.
ReadResult ReadHeif(ByteSource& source, PictureTarget& target) {
    try {
        return ReadFile(source, target);
    } catch (const std::bad_alloc&) {
        return Refused("not enough memory for the HEIF picture");
    }
}

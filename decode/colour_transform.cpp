/*
 * Converts 8-bit blue, green, red pixels in place from a picture's embedded colour profile to
 * sRGB, using Little CMS or a faster matrix path that matches it. TransformForProfile looks the
 * profile up in a small list shared under keptLock, or has Make build and test a transform. A null
 * result tells the caller to leave the colours as they are. The transform is not changed once it
 * is handed out, which lets ConvertRows use one from several threads.
 */
#include "decode/colour_transform.h"

#include "decode/matrix_shaper.h"

#include <algorithm>
#include <cstdlib>
#include <lcms2.h>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// Owns the library handle and deletes it once, hence no copying. Make creates one only for a
// handle that is not null.
class ColourTransform {
  public:
    explicit ColourTransform(cmsHTRANSFORM handle) : handle_(handle) {}
    ~ColourTransform() { cmsDeleteTransform(handle_); }
    ColourTransform(const ColourTransform&) = delete;
    ColourTransform& operator=(const ColourTransform&) = delete;

    // Made without the library's one-pixel cache, so that threads may share it.
    void Convert(std::uint8_t* bgr, std::size_t count) const {
        if (shaper_) {
            ShapeBgr(*shaper_, bgr, count);
            return;
        }
        ConvertThroughLibrary(bgr, count);
    }

    // The library takes a 32-bit pixel count, so longer runs are split: 2^30 + 5 pixels become two
    // calls, of 2^30 and of 5. Input and output may be the same memory because both formats take 3
    // bytes a pixel.
    void ConvertThroughLibrary(std::uint8_t* bgr, std::size_t count) const {
        while (count > 0) {
            const std::size_t part = std::min<std::size_t>(count, kMaxCall);
            cmsDoTransform(handle_, bgr, bgr, static_cast<cmsUInt32Number>(part));
            bgr += 3 * part;
            count -= part;
        }
    }

    // Takes the faster path for the same conversion.
    void UseShaper(std::unique_ptr<MatrixShaper> shaper) { shaper_ = std::move(shaper); }

  private:
    static constexpr std::size_t kMaxCall = std::size_t{1} << 30;
    cmsHTRANSFORM handle_;
    std::unique_ptr<MatrixShaper> shaper_;
};

namespace {

// A folder seldom holds pictures of more profiles than this.
constexpr std::size_t kKeptProfiles = 16;

// Pictures smaller than this are converted on the caller's thread alone.
constexpr std::uint64_t kPixelsPerThread = 1 << 20;

// The whole profile is the key. A null transform is kept as well, so a profile that needs no
// conversion, or cannot be used, is not examined again.
struct KeptTransform {
    std::vector<std::uint8_t> profile;
    std::shared_ptr<const ColourTransform> transform;
};

std::mutex keptLock;
std::vector<KeptTransform> kept; // the most recently made last

// Colours of a grid over the cube, blue, green, red.
std::vector<std::uint8_t> Grid(int step) {
    // The bound lets each channel run one step past 255, and the clamp turns that into 255. Step
    // 32 gives 0, 32, ... 224, 255, which is 9 values a channel and 729 colours; step 8 gives 33
    // values and 35937 colours.
    std::vector<std::uint8_t> grid;
    for (int b = 0; b < 256 + step - 1; b += step)
        for (int g = 0; g < 256 + step - 1; g += step)
            for (int r = 0; r < 256 + step - 1; r += step)
                grid.insert(grid.end(), {static_cast<std::uint8_t>(std::min(b, 255)),
                                         static_cast<std::uint8_t>(std::min(g, 255)),
                                         static_cast<std::uint8_t>(std::min(r, 255))});
    return grid;
}

// Whether every colour of a coarse grid comes out as it went in, to the rounding.
bool LeavesColours(const ColourTransform& transform) {
    const std::vector<std::uint8_t> grid = Grid(32);
    std::vector<std::uint8_t> converted = grid;
    transform.Convert(converted.data(), converted.size() / 3);
    return std::equal(grid.begin(), grid.end(), converted.begin(),
                      [](int a, int b) { return std::abs(a - b) <= 1; });
}

// The faster path is taken only where it gives what the library gives on a fine grid.
void TakeShaper(ColourTransform& transform, std::unique_ptr<MatrixShaper> shaper) {
    if (!shaper)
        return;
    std::vector<std::uint8_t> library = Grid(8);
    std::vector<std::uint8_t> shaped = library;
    transform.ConvertThroughLibrary(library.data(), library.size() / 3);
    ShapeBgr(*shaper, shaped.data(), shaped.size() / 3);
    // One differing byte is enough to stay with the library; the shaper is then dropped.
    if (library == shaped)
        transform.UseShaper(std::move(shaper));
}

std::shared_ptr<const ColourTransform> Make(std::span<const std::uint8_t> profile) {
    if (profile.empty() || profile.size() > std::numeric_limits<cmsUInt32Number>::max())
        return nullptr;
    cmsHPROFILE in =
        cmsOpenProfileFromMem(profile.data(), static_cast<cmsUInt32Number>(profile.size()));
    if (!in)
        return nullptr;
    cmsHTRANSFORM handle = nullptr;
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    // The pixels are handed over as three RGB channels, so a profile of another colour space, such
    // as grey or CMYK, gets no transform.
    if (cmsGetColorSpace(in) == cmsSigRgbData)
        handle = cmsCreateTransform(in, TYPE_BGR_8, srgb, TYPE_BGR_8, INTENT_PERCEPTUAL,
                                    cmsFLAGS_NOCACHE);
    std::shared_ptr<ColourTransform> transform;
    if (handle) {
        transform = std::make_shared<ColourTransform>(handle);
        // Both profiles must still be open here; the finished transform does not need them.
        TakeShaper(*transform, MakeMatrixShaper(in, srgb));
    }
    cmsCloseProfile(srgb);
    cmsCloseProfile(in);
    if (!transform || LeavesColours(*transform))
        return nullptr;
    return transform;
}

} // namespace

std::shared_ptr<const ColourTransform> TransformForProfile(std::span<const std::uint8_t> profile) {
    if (profile.empty())
        return nullptr;
    // Held while Make runs too, so two threads asking for the same new profile build it once,
    // though requests for other profiles wait meanwhile.
    const std::lock_guard<std::mutex> hold(keptLock);
    for (const KeptTransform& k : kept)
        if (std::equal(k.profile.begin(), k.profile.end(), profile.begin(), profile.end()))
            return k.transform;
    // Drops the one made longest ago, even if it was used recently, since a hit does not move its
    // entry. Callers still holding that transform keep it alive through their shared_ptr.
    if (kept.size() == kKeptProfiles)
        kept.erase(kept.begin());
    kept.push_back({{profile.begin(), profile.end()}, Make(profile)});
    return kept.back().transform;
}

void ConvertPixels(const ColourTransform& transform, std::uint8_t* bgr, std::size_t count) {
    transform.Convert(bgr, count);
}

namespace {

void ConvertStripe(const ColourTransform& transform, const PixelBlock& picture, std::int32_t first,
                   std::int32_t end) {
    // Row by row, so that bytes between a row's last pixel and the next stride are left alone.
    for (std::int32_t r = first; r < end; ++r)
        transform.Convert(picture.bits + static_cast<std::size_t>(r) * picture.stride,
                          static_cast<std::size_t>(picture.width));
}

} // namespace

void ConvertRows(const ColourTransform& transform, const PixelBlock& picture, unsigned threads) {
    const std::uint64_t pixels = std::uint64_t{static_cast<std::uint32_t>(picture.width)} *
                                 static_cast<std::uint32_t>(std::max(picture.height, 0));
    // One stripe per full 2^20 pixels, at least 1 and at most threads. A 4000 x 3000 picture has
    // 12,000,000 pixels, enough for 11 stripes; with 8 threads it gets 8 of 375 rows, 7 for
    // helpers and the first for the caller.
    const auto stripes = static_cast<std::int32_t>(
        std::clamp<std::uint64_t>(pixels / kPixelsPerThread, 1, std::max(threads, 1U)));
    // Rounded up so that no row is left over: 10 rows in 4 stripes go 3, 3, 3 and 1.
    const std::int32_t rowsEach = (picture.height + stripes - 1) / stripes;
    // A jthread joins when destroyed, so the function returns only after all stripes are done, and
    // the references passed to the helpers stay valid until then.
    std::vector<std::jthread> helpers;
    std::int32_t first = rowsEach;
    for (; first < picture.height; first += rowsEach) {
        const std::int32_t end = std::min(first + rowsEach, picture.height);
        try {
            helpers.emplace_back(ConvertStripe, std::cref(transform), std::cref(picture), first,
                                 end);
        } catch (const std::system_error&) {
            // When no further thread can be started, the caller converts this stripe itself.
            ConvertStripe(transform, picture, first, end);
        }
    }
    // Comes last so that the caller works alongside the helpers instead of delaying their start.
    ConvertStripe(transform, picture, 0, std::min(rowsEach, picture.height));
}

// Palette entries are red, green, blue but Convert expects blue first, so a copy is swapped,
// converted and swapped back: pure red 255, 0, 0 goes in as 0, 0, 255. A negative count is taken
// as 0.
void ConvertPalette(const ColourTransform& transform, std::uint8_t* rgb, int count) {
    std::vector<std::uint8_t> bgr(rgb, rgb + 3 * static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i + 2 < bgr.size(); i += 3)
        std::swap(bgr[i], bgr[i + 2]);
    transform.Convert(bgr.data(), bgr.size() / 3);
    for (std::size_t i = 0; i + 2 < bgr.size(); i += 3) {
        rgb[i] = bgr[i + 2];
        rgb[i + 1] = bgr[i + 1];
        rgb[i + 2] = bgr[i];
    }
}

/*
 * Applies a file's colour profile and orientation to a picture already read, along two paths: one
 * changes the shared Surface in place, the other a picture decoded apart from it. Both ask
 * ColoursToApply and OrientationToApply first, so an option that is off drops its step, and both
 * convert the colours before they turn.
 */
#include "decode/as_recorded.h"

#include "decode/orientation.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_bitmap.h"
#include "decode/surface/surface_painting.h"
#include "decode/surface/surface_turn.h"
#include "platform/win_system.h"
#include "state/options.h"

#include <algorithm>
#include <utility>

namespace {

// Beyond this the conversion of a large picture no longer gains from more threads.
constexpr unsigned kMostThreads = 8;

PixelBlock DecodedPixels(const DecodedPicture& decoded) {
    // DIB rows are padded to four bytes: 5 pixels take 16 bytes, not 15.
    return PixelBlock{decoded.bits, decoded.width, decoded.height,
                      static_cast<std::size_t>(SurfaceStride(decoded.width, 24))};
}

void TurnDecoded(DecodedPicture& decoded, int orientation) {
    const bool swaps = SwapsSides(orientation);
    // The copy carries over the fields a turn leaves alone; its bitmap and bits are replaced
    // below.
    DecodedPicture turned = decoded;
    if (swaps) {
        std::swap(turned.width, turned.height);
        std::swap(turned.naturalWidth, turned.naturalHeight);
    }
    const BITMAPINFO info = TrueColourLayout(turned.width, turned.height);
    void* bits = nullptr;
    turned.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!turned.bitmap)
        return;
    turned.bits = static_cast<std::uint8_t*>(bits);
    TurnPixels(orientation, DecodedPixels(decoded), DecodedPixels(turned), 3);
    // The old pixels are the source of the turn, so their bitmap goes only now.
    DiscardDecodedPicture(decoded);
    decoded = turned;
}

} // namespace

// The processors this program may run on, which a shared machine may hold to fewer than it has.
unsigned ConversionThreads() {
    // A failed count is 0, which the clamp raises to 1; 12 processors give 8.
    return std::clamp(static_cast<unsigned>(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS)), 1U,
                      kMostThreads);
}

int OrientationToApply(int recorded) {
    return Opts.TurnAsRecorded ? recorded : 0;
}

// With turning on, a stored 4000 by 3000 picture whose orientation swaps the sides comes out as
// 3000 by 4000.
PictureSize ShownSides(PictureSize picture, int recorded) {
    if (SwapsSides(OrientationToApply(recorded)))
        std::swap(picture.width, picture.height);
    return picture;
}

std::shared_ptr<const ColourTransform> ColoursToApply(std::span<const std::uint8_t> profile) {
    return Opts.ProfileColours ? TransformForProfile(profile) : nullptr;
}

void ConvertSurfaceColours(const ColourTransform& transform) {
    const BITMAPINFOHEADER& h = Surface.header;
    if (!SurfaceHoldsPicture())
        return;
    if (h.biBitCount == 24) {
        const PixelBlock rows{Surface.bits, h.biWidth, h.biHeight,
                              static_cast<std::size_t>(SurfaceStride(h.biWidth, 24))};
        ConvertRows(transform, rows, ConversionThreads());
    } else if (h.biBitCount == 8) {
        // An 8-bit picture keeps its pixel indexes; only the colours they point to, at most 256,
        // are read out, converted and installed again.
        std::uint8_t rgb[256 * 3];
        const int count = SurfacePaletteColours(rgb);
        ConvertPalette(transform, rgb, count);
        InstallPalette(rgb, count);
    }
}

void ShowSurfaceAsRecorded(int orientation, std::span<const std::uint8_t> profile, bool drawing) {
    if (const auto transform = ColoursToApply(profile))
        ConvertSurfaceColours(*transform);
    const int turn = OrientationToApply(orientation);
    if (!TurnsPicture(turn))
        return;
    TurnSurface(turn);
    // A half turn keeps width and height, so the frame is repainted only when the sides change
    // places.
    if (drawing && SwapsSides(turn))
        PaintFrame();
}

void ShowDecodedAsRecorded(DecodedPicture& decoded, int orientation,
                           std::span<const std::uint8_t> profile) {
    if (!decoded.bitmap)
        return;
    if (const auto transform = ColoursToApply(profile))
        ConvertRows(*transform, DecodedPixels(decoded), 1);
    const int turn = OrientationToApply(orientation);
    if (TurnsPicture(turn))
        TurnDecoded(decoded, turn);
}

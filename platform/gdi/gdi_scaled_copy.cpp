/*
 * Turns both logical blocks into device pixels, each at its own surface's density, then copies or
 * resamples depending on whether the device sizes agree. A block 16 wide on both sides is
 * therefore scaled to 32 when the source is at 96 dpi and the destination at 192. Either path
 * returns a clipped destination rectangle, empty when the target misses the surface.
 */
#include "platform/gdi/gdi_scaled_copy.h"

#include "platform/gdi/gdi_copy.h"
#include "platform/gdi/gdi_density.h"

namespace platform::gdi {

namespace {

Block DeviceBlock(int dpi, const Block& b) {
    const Area a = DeviceArea(dpi, b.x, b.y, b.x + b.width, b.y + b.height);
    return Block{a.left, a.top, a.right - a.left, a.bottom - a.top};
}

RECT Copy(const Surface& src, const Block& from, const Surface& dst, const Block& to) {
    CopyBlock block{};
    if (!ClipCopy(Bounds(src), from.x, from.y, Bounds(dst), to.x, to.y, to.width, to.height,
                  &block))
        return RECT{0, 0, 0, 0};
    CopyPixels(src, dst, block);
    return RECT{block.dx, block.dy, block.dx + block.width, block.dy + block.height};
}

} // namespace

RECT CopyScaled(const Surface& src, const Block& from, const Surface& dst, const Block& to,
                bool area) {
    const Block target = DeviceBlock(dst.dpi, to);
    Block source = DeviceBlock(src.dpi, from);
    // At one density an unscaled copy stays a copy, even where rounding at a fractional
    // density gives the two blocks sizes a pixel apart.
    if (src.dpi == dst.dpi && from.width == to.width && from.height == to.height) {
        // The target's size wins, so the destination block has no gap; the source may then reach a
        // pixel past its own block, and Copy clips it to the surface.
        source.width = target.width;
        source.height = target.height;
    }
    if (source.width == target.width && source.height == target.height)
        return Copy(src, source, dst, target);
    RECT changed{0, 0, 0, 0};
    // Resample divides by the target sizes, and a small block can round to nothing in device
    // pixels.
    if (source.width <= 0 || source.height <= 0 || target.width <= 0 || target.height <= 0)
        return changed;
    Resample(src, source, dst, target, area);
    // This is the whole clipped target, including pixels Resample left alone because their source
    // lies outside src.
    ClipToSurface(dst, target.x, target.y, target.x + target.width, target.y + target.height,
                  &changed);
    return changed;
}

} // namespace platform::gdi

/*
 * A reader calls Begin, which records the header, places the picture and makes the bitmap, then
 * fills rows and finishes with Show, or with ShowNothing if there was no picture. The sink writes
 * straight into the global Surface and takes the visible rows from Place. A stride_ of 0 means
 * that no surface was made, and palette and drawing calls then do nothing.
 */
#include "decode/row_sink.h"

#include "decode/as_recorded.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/load_scale.h"
#include "decode/surface/surface_bitmap.h"
#include "decode/surface/surface_painting.h"
#include "decode/surface/surface_placement.h"
#include "state/view_state.h"

#include <algorithm>

bool RowSink::Begin(const BITMAPINFOHEADER& header) {
    return BeginReduced(header, 0, 0);
}

bool RowSink::BeginReduced(const BITMAPINFOHEADER& header, std::int32_t naturalWidth,
                           std::int32_t naturalHeight) {
    stride_ = 0;
    rows_ = 0;
    if (!CheckSurfaceSize(header.biWidth, header.biHeight, header.biBitCount)) {
        ShowNothing();
        return false;
    }
    // Must precede NewSurface, which builds the bitmap from Surface.header.
    TakeHeader(header, {naturalWidth, naturalHeight});
    if (drawing_)
        PaintFrame();
    NewSurface();
    if (!Surface.bits) {
        if (drawing_)
            PaintEmptyPane();
        return false;
    }
    stride_ = static_cast<std::size_t>(SurfaceStride(header.biWidth, header.biBitCount));
    rows_ = Surface.header.biHeight;
    return true;
}

// The scale is found for the turned picture, then the sides are put back in stored order: 6000 x
// 4000 turned sideways is shown as 4000 x 6000, and at scale 0.25 the answer is 1500 x 1000.
SIZE RowSink::DecodeSize(std::int32_t width, std::int32_t height, int orientation) const {
    const PictureSize shown = ShownSides({width, height}, orientation);
    const double scale = LoadScale(shown, drawing_);
    if (scale >= 1.0)
        return {width, height};
    const PictureSize stored = ShownSides(ScaledSize(shown, scale), orientation);
    return {stored.width, stored.height};
}

void RowSink::TakeHeader(const BITMAPINFOHEADER& header, SIZE natural) {
    const std::uint64_t stride = SurfaceStride(header.biWidth, header.biBitCount);
    // Bytes holding pixels, before padding: 5 pixels at 24 bits use 15 of a 16-byte stride, so
    // rowPad is 1.
    const std::uint64_t used = (std::uint64_t{header.biBitCount} * header.biWidth + 7) / 8;
    Surface.header = header;
    Surface.naturalWidth = natural.cx;
    Surface.naturalHeight = natural.cy;
    Surface.header.biHeight = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    Surface.bitsPerPixel = header.biBitCount;
    Surface.rowPad = static_cast<std::int32_t>(stride - used);
    PlacePicture(View.PaneRect);
}

void RowSink::Adopt(std::int32_t width, std::int32_t height, HBITMAP bitmap, std::uint8_t* bits) {
    TakeHeader(HeaderOf(width, height, 24));
    AdoptSurfaceBitmap(bitmap, bits);
}

void RowSink::Palette(const std::uint8_t* rgb, int count) {
    if (stride_ != 0)
        InstallPalette(rgb, count);
}

// Row 0 is the top but lies last in the bottom-up bitmap. Out of range, or without a surface, the
// span is empty.
std::span<std::uint8_t> RowSink::Row(std::int32_t r) {
    if (r < 0 || r >= rows_)
        return {};
    return {Surface.bits + stride_ * static_cast<std::size_t>(rows_ - 1 - r), stride_};
}

std::span<std::uint8_t> RowSink::Pixels() {
    return {Surface.bits, stride_ * static_cast<std::size_t>(rows_)};
}

PictureTarget::RowBand RowSink::RowsInView() const {
    if (!drawing_ || stride_ == 0)
        return {};
    // With 1000 rows, scrolled to 900 and 300 visible, the band is 100 rows from row 900.
    const std::int32_t first = std::clamp(Place.scrollY, 0, rows_);
    return {first, std::clamp(Place.visibleHeight, 0, rows_ - first)};
}

// Only the rows in view are copied, so that none lands outside the picture's place.
void RowSink::RowsRead(RowBand band) {
    const RowBand view = RowsInView();
    // Rows 64 to 127 read with 100 to 399 in view copy 100 to 127.
    const std::int32_t first = std::max(band.first, view.first);
    const std::int32_t end = std::min(band.first + band.count, view.first + view.count);
    if (first < end)
        CopyRows(first, end - first);
}

void RowSink::Show() {
    if (drawing_ && stride_ != 0)
        CopyVisibleRows();
}

void RowSink::ShowNothing() {
    stride_ = 0;
    rows_ = 0;
    ClearSurface();
    if (drawing_)
        PaintEmptyPane();
}

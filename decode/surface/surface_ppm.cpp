/*
 * Streams the surface's picture out as binary PPM, leaving it to GDI to convert the surface's own
 * depth to 24 bits. WriteSurfacePpm makes one Band, then alternates between filling it with the
 * next surface rows and writing those rows out through WriteRgbRow. Each Fill overwrites the band
 * from its top, so its rows have to be written before the next Fill.
 */
#include "decode/surface/surface_ppm.h"

#include "decode/surface/display_surface.h"
#include "state/view_drawing.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Rows converted at a time: about 4 MiB of them.
constexpr std::size_t kBandBytes = std::size_t{4} << 20;

// A 24-bit top-down bitmap of width x rows in a memory context of its own, into which the
// surface's rows are copied (and so converted) a band at a time.
class Band {
  public:
    Band(int width, int rows) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        // The negative height puts the top row first in memory, so Row(i) counts downwards as PPM
        // does.
        info.bmiHeader.biHeight = -rows;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(SurfaceContext(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!bitmap_)
            return;
        dc_ = CreateCompatibleDC(SurfaceContext());
        first_ = SelectObject(dc_, bitmap_);
        bits_ = static_cast<const std::uint8_t*>(bits);
        // DIB rows are padded to a multiple of 4 bytes: a width of 5 takes 15 bytes of colour and
        // a stride of 16.
        stride_ = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    }
    ~Band() {
        if (dc_) {
            // A bitmap cannot be deleted while a context has it selected, so the context's first
            // bitmap goes back before either is deleted.
            SelectObject(dc_, first_);
            DeleteDC(dc_);
        }
        if (bitmap_)
            DeleteObject(bitmap_);
    }
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    bool Made() const { return bits_ != nullptr; }
    // Copies rows [firstRow, firstRow + rows) of the surface into the band.
    void Fill(int width, int firstRow, int rows) {
        BitBlt(dc_, 0, 0, width, rows, SurfaceContext(), 0, firstRow, SRCCOPY);
    }
    const std::uint8_t* Row(int i) const { return bits_ + stride_ * static_cast<std::size_t>(i); }

  private:
    HBITMAP bitmap_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ first_ = nullptr;
    const std::uint8_t* bits_ = nullptr;
    std::size_t stride_ = 0;
};

void WriteRgbRow(std::ostream& out, const std::uint8_t* bgr, int width, std::string& row) {
    // The caller passes the same string for each row, so its memory is allocated once and then
    // reused.
    row.resize(static_cast<std::size_t>(width) * 3);
    for (int x = 0; x < width; ++x, bgr += 3) {
        // DIB pixels lie blue first, while PPM wants red first.
        row[3 * x] = static_cast<char>(bgr[2]);
        row[3 * x + 1] = static_cast<char>(bgr[1]);
        row[3 * x + 2] = static_cast<char>(bgr[0]);
    }
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
}

} // namespace

bool WriteSurfacePpm(std::ostream& out) {
    const int width = Surface.header.biWidth;
    const int height = Surface.header.biHeight;
    if (!Surface.bitmap || width <= 0 || height <= 0)
        return false;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    // At width 1000 a row is 3000 bytes, so 4194304 / 3000 gives 1398 rows. A row larger than the
    // whole band still gets one, and a small picture no more than its height.
    const int bandRows = static_cast<int>(
        std::clamp<std::size_t>(kBandBytes / rowBytes, 1, static_cast<std::size_t>(height)));
    Band band(width, bandRows);
    if (!band.Made())
        return false;
    // The header waits until the band exists, so that a failure before this point leaves the
    // stream untouched.
    out << "P6\n" << width << " " << height << "\n255\n";
    std::string row;
    for (int first = 0; first < height && out; first += bandRows) {
        // The last band may be short: 3000 rows in bands of 1398 go as 1398, 1398 and 204.
        const int rows = std::min(bandRows, height - first);
        band.Fill(width, first, rows);
        for (int i = 0; i < rows; ++i)
            WriteRgbRow(out, band.Row(i), width, row);
    }
    return static_cast<bool>(out);
}

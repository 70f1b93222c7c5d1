// Small helpers for the GDI tests: DIB sections in memory DCs with direct access to their rows.
#pragma once

#include "platform/win_gdi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace gdi_test {

// A BITMAPINFO with room for a full colour table.
struct Info {
    BITMAPINFOHEADER header{};
    RGBQUAD colors[256]{};

    Info(int width, int height, int bits, std::vector<RGBQUAD> table = {}) {
        header.biSize = sizeof header;
        header.biWidth = width;
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = static_cast<WORD>(bits);
        header.biCompression = BI_RGB;
        header.biClrUsed = static_cast<DWORD>(table.size());
        for (std::size_t i = 0; i < table.size() && i < 256; ++i)
            colors[i] = table[i];
    }
    const BITMAPINFO* get() const { return reinterpret_cast<const BITMAPINFO*>(this); }
    BITMAPINFO* get() { return reinterpret_cast<BITMAPINFO*>(this); }
};

inline RGBQUAD Quad(BYTE r, BYTE g, BYTE b) {
    return RGBQUAD{b, g, r, 0};
}

// A DIB section selected into its own memory DC. Height positive: bottom-up rows.
class Canvas {
  public:
    Canvas(int width, int height, int bits, std::vector<RGBQUAD> table = {})
        : width_(width), height_(height < 0 ? -height : height),
          stride_(static_cast<std::size_t>((width * bits + 31) / 32 * 4)), bottomUp_(height > 0) {
        const Info info(width, height, bits, std::move(table));
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, info.get(), DIB_RGB_COLORS, &bits_, nullptr, 0);
        EXPECT_NE(bitmap_, nullptr);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    std::uint8_t* bits() const { return static_cast<std::uint8_t*>(bits_); }
    std::size_t stride() const { return stride_; }
    // Row y counted from the top of the picture.
    std::uint8_t* Row(int y) const {
        const int stored = bottomUp_ ? height_ - 1 - y : y;
        return bits() + stride_ * static_cast<std::size_t>(stored);
    }
    // 32-bit canvases: the pixel as 0x00RRGGBB.
    std::uint32_t Rgb(int x, int y) const {
        std::uint32_t v;
        std::memcpy(&v, Row(y) + 4 * x, 4);
        return v;
    }
    void SetRgb(int x, int y, std::uint32_t v) const { std::memcpy(Row(y) + 4 * x, &v, 4); }
    // Fills a 32-bit canvas with one value.
    void FillRgb(std::uint32_t v) const {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                SetRgb(x, y, v);
    }

  private:
    int width_;
    int height_;
    std::size_t stride_;
    bool bottomUp_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    void* bits_ = nullptr;
};

} // namespace gdi_test

// A picture read into memory of its own, away from the display surface and the panes: for
// the tests and fuzz targets of the readers, and for callers that only want the pixels. It
// takes the pictures the surface would take, no larger.
#pragma once

#include "decode/picture_target.h"

#include <cstdlib>
#include <memory>
#include <vector>

class MemoryPicture : public PictureTarget {
  public:
    bool Begin(const BITMAPINFOHEADER& header) override;
    using PictureTarget::Begin;
    void Palette(const std::uint8_t* rgb, int count) override;
    std::span<std::uint8_t> Row(std::int32_t r) override;
    std::span<std::uint8_t> Pixels() override { return {pixels_.get(), size_}; }

    // The header Begin was given, the height without its sign; all zero without a picture.
    const BITMAPINFOHEADER& Header() const { return header_; }
    // The colours installed, red, green, blue each.
    const std::vector<std::uint8_t>& Colours() const { return colours_; }

  private:
    BITMAPINFOHEADER header_ = {};
    std::size_t stride_ = 0;
    // Zeroed by the system as it is touched, so that a large picture a reader fills only in
    // part costs only what it fills.
    std::unique_ptr<std::uint8_t, decltype(&std::free)> pixels_{nullptr, &std::free};
    std::size_t size_ = 0;
    std::vector<std::uint8_t> colours_;
};

// A 24-bit picture read into a DIB section of its own, away from the display surface, that
// the surface can take over: for the thumbnail workers. It asks admit for the picture's bytes
// before making it (admit may wait, or refuse), and refuses other depths, which the surface
// reads itself.
#pragma once

#include "decode/decoded_picture.h"
#include "decode/picture_target.h"

#include <cstdint>
#include <functional>

class BitmapPicture : public PictureTarget {
  public:
    explicit BitmapPicture(const std::function<bool(std::uint64_t)>& admit) : admit_(admit) {}
    ~BitmapPicture() override { DiscardDecodedPicture(picture_); }
    BitmapPicture(const BitmapPicture&) = delete;
    BitmapPicture& operator=(const BitmapPicture&) = delete;

    bool Begin(const BITMAPINFOHEADER& header) override;
    using PictureTarget::Begin;
    void Palette(const std::uint8_t*, int) override {}
    std::span<std::uint8_t> Row(std::int32_t r) override;
    std::span<std::uint8_t> Pixels() override;
    unsigned LibraryThreads() const override { return 1; }

    // The picture, handed over; empty when none was made.
    DecodedPicture Take();

  private:
    const std::function<bool(std::uint64_t)>& admit_;
    DecodedPicture picture_;
    std::size_t stride_ = 0;
};

// Where a picture reader puts what it reads: the picture's header, its colours and its rows.
// The display surface is one target (decode/row_sink.h); a picture in memory of its own is
// another (decode/memory_picture.h), for callers that want the pixels and nothing else. Every
// row is bounded by the picture's real size, so a reader that miscounts can drop rows, never
// write outside them.
#pragma once

#include "platform/win32.h"

#include <cstdint>
#include <span>

class PictureTarget {
  public:
    virtual ~PictureTarget() = default;

    // Makes room for the picture header describes, 1 to 32 bits per pixel, rows bottom-up
    // whatever the sign of its height (a reader of a top-down file puts its first row at
    // picture row 0). False when its size is refused or no memory can be had: the target then
    // holds no picture and every row is dropped.
    virtual bool Begin(const BITMAPINFOHEADER& header) = 0;
    // Begin for a picture a reader decodes reduced (DecodeSize) from its own size,
    // naturalWidth x naturalHeight as stored, which the target records as the picture's.
    virtual bool BeginReduced(const BITMAPINFOHEADER& header, std::int32_t naturalWidth,
                              std::int32_t naturalHeight);
    // The same for a width x height picture, the other header fields at their start values.
    bool Begin(std::int32_t width, std::int32_t height, int bitsPerPixel);
    static BITMAPINFOHEADER HeaderOf(std::int32_t width, std::int32_t height, int bitsPerPixel);

    // The colours of an indexed picture: count entries of red, green, blue.
    virtual void Palette(const std::uint8_t* rgb, int count) = 0;

    // Picture row r (0 = top): its bytes, padding included; empty outside the picture.
    virtual std::span<std::uint8_t> Row(std::int32_t r) = 0;
    // Copies bytes into row r, at most the row's length; a row outside the picture is dropped.
    void Put(std::int32_t r, std::span<const std::uint8_t> bytes);
    // The whole pixel memory, the bottom row first, rows padded to 4 bytes.
    virtual std::span<std::uint8_t> Pixels() = 0;

    // The rows a reader that can choose its order fills first, rows first to first + count - 1:
    // those the target shows at once. None by default.
    struct RowBand {
        std::int32_t first = 0;
        std::int32_t count = 0;
    };
    virtual RowBand RowsInView() const { return {}; }
    // The rows of band hold their final pixels, before the rest of the picture is read: a
    // target that shows rows may show them now.
    virtual void RowsRead(RowBand) {}

    // The size, as stored, at which a reader whose library can decode reduced may decode a
    // width x height picture whose file records orientation: no smaller than the target shows
    // it. The picture's own size by default.
    virtual SIZE DecodeSize(std::int32_t width, std::int32_t height, int orientation) const;

    // The most threads a reader's library may decode with: 0 leaves it to the library, 1 is
    // for a picture read beside others on a worker each, which already share the processors.
    virtual unsigned LibraryThreads() const { return 0; }
};

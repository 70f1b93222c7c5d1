// The display surface as a reader's target: made for the picture, filled row by row and
// drawn into the view pane when the load draws.
#pragma once

#include "decode/picture_target.h"

#include <cstddef>
#include <cstdint>
#include <span>

class RowSink : public PictureTarget {
  public:
    // drawing: the load draws into the view pane (displayNow, or a reader that always draws).
    explicit RowSink(bool drawing) : drawing_(drawing) {}

    // The surface for the picture: placed in the pane, framed when drawing, the bitmap made.
    // A size CheckSurfaceSize refuses is noted as the load's failure.
    bool Begin(const BITMAPINFOHEADER& header) override;
    using PictureTarget::Begin;
    // Begin, the surface recording the picture's own size, so that it is placed and titled as
    // the picture.
    bool BeginReduced(const BITMAPINFOHEADER& header, std::int32_t naturalWidth,
                      std::int32_t naturalHeight) override;
    // Covers the size the load shows the picture at (LoadScale).
    SIZE DecodeSize(std::int32_t width, std::int32_t height, int orientation) const override;
    // Installs the colours as the surface's palette.
    void Palette(const std::uint8_t* rgb, int count) override;
    std::span<std::uint8_t> Row(std::int32_t r) override;
    std::span<std::uint8_t> Pixels() override;
    // When drawing: the picture rows the pane shows; their band is copied in when read.
    RowBand RowsInView() const override;
    void RowsRead(RowBand band) override;

    // The end of the read: the picture's visible part copied into the pane when drawing.
    void Show();
    // The end of a read that made no surface: none is left holding an earlier picture, and
    // the pane is emptied when drawing.
    void ShowNothing();

    // The surface takes a 24-bit picture that was read into a bitmap of its own, as reading it
    // into the surface would have left it; the bitmap is the surface's afterwards.
    static void Adopt(std::int32_t width, std::int32_t height, HBITMAP bitmap, std::uint8_t* bits);

  private:
    // The surface's header and place for the picture header describes.
    static void TakeHeader(const BITMAPINFOHEADER& header, SIZE natural = {0, 0});

    bool drawing_;
    std::size_t stride_ = 0;
    std::int32_t rows_ = 0;
};

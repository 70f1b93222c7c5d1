// Rows handed to RowBands as the JPEG decoder hands them, at every orientation, with and
// without a conversion, with helpers and without: the picture they make against the whole
// picture converted and then turned. 150 rows make bands of 64, 64 and 22.
#include "decode/colour_transform.h"
#include "decode/orientation.h"
#include "decode/row_bands.h"
#include "tests/decode/recorded_files.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr std::int32_t kWidth = 37, kHeight = 150;

struct Picture {
    std::int32_t width, height;
    std::size_t stride;
    std::vector<std::uint8_t> bits;

    Picture(std::int32_t w, std::int32_t h)
        : width(w), height(h), stride((3 * static_cast<std::size_t>(w) + 3) / 4 * 4),
          bits(stride * static_cast<std::size_t>(h), 0xEE) {}
    PixelBlock Block() { return PixelBlock{bits.data(), width, height, stride}; }
    // Row r counted from the top.
    std::uint8_t* Row(std::int32_t r) {
        return bits.data() + stride * static_cast<std::size_t>(height - 1 - r);
    }
};

Picture Stored() {
    Picture p(kWidth, kHeight);
    for (std::size_t i = 0; i < p.bits.size(); ++i)
        p.bits[i] = static_cast<std::uint8_t>((i * 2654435761U) >> 13);
    return p;
}

Picture Expected(int orientation, const ColourTransform* colours) {
    Picture stored = Stored();
    if (colours)
        ConvertRows(*colours, stored.Block(), 1);
    const bool swaps = SwapsSides(orientation);
    Picture turned(swaps ? kHeight : kWidth, swaps ? kWidth : kHeight);
    if (TurnsPicture(orientation))
        TurnPixels(orientation, stored.Block(), turned.Block(), 3);
    else
        for (std::int32_t r = 0; r < kHeight; ++r)
            std::memcpy(turned.Row(r), stored.Row(r), 3 * static_cast<std::size_t>(kWidth));
    return turned;
}

// What the decoder does: a sideways turn's rows into the bands' buffers, the others into
// their turned place, flipped and mirrored there.
Picture Banded(int orientation, const ColourTransform* colours, unsigned helpers) {
    Picture stored = Stored();
    const Picture& shape = Expected(1, nullptr);
    const bool swaps = SwapsSides(orientation);
    Picture target(swaps ? shape.height : shape.width, swaps ? shape.width : shape.height);
    {
        RowBands bands(colours, orientation, target.Block(), helpers);
        for (std::int32_t r = 0; r < kHeight; ++r) {
            std::uint8_t* out = swaps ? bands.SidewaysRow(r)
                                      : target.Row(FlipsRows(orientation) ? kHeight - 1 - r : r);
            std::memcpy(out, stored.Row(r), 3 * static_cast<std::size_t>(kWidth));
            if (MirrorsRows(orientation))
                MirrorRow(out, kWidth, 3);
            bands.RowDone(r, out);
        }
        bands.Finish();
    }
    return target;
}

TEST(RowBands, RowsHandedOnMakeThePictureConvertedAndTurned) {
    const auto adobe = TransformForProfile([] {
        const std::string bytes = recorded_test::AdobeRgbProfile();
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }());
    ASSERT_NE(adobe, nullptr);
    for (const ColourTransform* colours :
         {static_cast<const ColourTransform*>(nullptr), adobe.get()})
        for (unsigned helpers : {0U, 1U, 3U})
            for (int orientation = 1; orientation <= 8; ++orientation) {
                if (!colours && !SwapsSides(orientation))
                    continue; // nothing for the bands to do
                EXPECT_EQ(Banded(orientation, colours, helpers).bits,
                          Expected(orientation, colours).bits)
                    << "orientation " << orientation << (colours ? ", converted" : "") << ", "
                    << helpers << " helpers";
            }
}

} // namespace

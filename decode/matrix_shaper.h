// The conversion between two RGB profiles made of three curves and a matrix, for 8-bit
// samples, computed as LittleCMS's own 8-bit path for such profiles computes it (curves into
// 14-bit fixed point, the two matrices joined into one, 16385 steps back through the other
// profile's curves) but without its packing and unpacking of every pixel, which costs more
// than the arithmetic. Where the sums fit 32 bits, each sample's share of the three sums is
// looked up whole and the three added at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <lcms2.h>
#include <memory>

struct MatrixShaper {
    std::int32_t linear[3][256];        // red, green, blue samples in 1.14 fixed point
    std::int32_t matrix[3][3];          // 1.14 fixed point
    std::uint8_t encoded[3][16384 + 1]; // a clipped 1.14 value as a sample of the other profile
    // Red's, green's, blue's sample times its matrix column, in 1.14 fixed point, the
    // rounding of the sums in red's; a fourth zero fills the row to 16 bytes.
    alignas(16) std::int32_t shares[3][256][4];
    bool sharesFit; // no sum of shares leaves 32 bits, so the shares may be used
};

// Null unless both are matrix-and-curves RGB profiles whose matrices can be inverted.
std::unique_ptr<MatrixShaper> MakeMatrixShaper(cmsHPROFILE from, cmsHPROFILE to);

// Converts count pixels of blue, green, red in place.
void ShapeBgr(const MatrixShaper& shaper, std::uint8_t* bgr, std::size_t count);

/*
 * Builds lookup tables from two matrix-and-curve profiles once, then converts pixels from those
 * tables alone. MakeMatrixShaper reads both profiles, fills the curve tables, joins the source
 * matrix with the inverse of the destination's, and last has FillShares decide whether 32-bit sums
 * suffice. When they do, ShapeBgr on x86-64 takes pixels two at a time through the shares;
 * ShapeEach, with 64-bit sums, takes the pixel left over, or the whole run otherwise. Where the
 * shares fit, both paths round and clip alike to 0..16384 before indexing the encoded tables, so
 * they give the same samples.
 */
#include "decode/matrix_shaper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

constexpr double kOne = 16384.0; // 1.0 in 1.14 fixed point

// Rounds to the nearest step, halves upward: 0.5 gives 8192. The caller must keep v below 131072
// in size, or the result leaves 32 bits.
std::int32_t Fixed(double v) {
    return static_cast<std::int32_t>(std::floor(v * kOne + 0.5));
}

// The profile's colorants as the columns of its matrix to the connection space, and its
// curves; false when a tag is missing.
bool ReadMatrix(cmsHPROFILE profile, Matrix& m, cmsToneCurve* (&curves)[3]) {
    constexpr cmsTagSignature kColorants[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag,
                                               cmsSigBlueColorantTag};
    constexpr cmsTagSignature kCurves[3] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
    for (int c = 0; c < 3; ++c) {
        const auto* xyz = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, kColorants[c]));
        // The profile owns what cmsReadTag returns, so nothing here frees it, and the profile must
        // stay open while the tables are built.
        curves[c] = static_cast<cmsToneCurve*>(cmsReadTag(profile, kCurves[c]));
        if (!xyz || !curves[c])
            return false;
        m[0][c] = xyz->X;
        m[1][c] = xyz->Y;
        m[2][c] = xyz->Z;
    }
    return true;
}

bool Invert(const Matrix& a, Matrix& inverse) {
    const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                       a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                       a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    if (!std::isfinite(det) || std::fabs(det) < 1e-9)
        return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Taking the next two indices cyclically gives each cofactor its sign without a
            // separate step; i picking columns and j picking rows does the transposing.
            const int j1 = (i + 1) % 3, j2 = (i + 2) % 3, i1 = (j + 1) % 3, i2 = (j + 2) % 3;
            inverse[i][j] = (a[i1][j1] * a[i2][j2] - a[i1][j2] * a[i2][j1]) / det;
        }
    return true;
}

void FillLinear(std::int32_t (&table)[256], const cmsToneCurve* curve) {
    for (int i = 0; i < 256; ++i) {
        const double y = cmsEvalToneCurveFloat(curve, static_cast<cmsFloat32Number>(i / 255.0));
        // 131072.0 times 16384 is 2^31, one past the largest 32-bit value, so anything from there
        // up, and NaN, takes the maximum instead.
        table[i] = y < 131072.0 ? Fixed(y) : 0x7fffffff;
    }
}

// The sample as LittleCMS rounds it: to 16 bits, then to 8.
bool FillEncoded(std::uint8_t (&table)[16384 + 1], const cmsToneCurve* curve) {
    cmsToneCurve* reverse = cmsReverseToneCurve(curve);
    if (!reverse)
        return false;
    for (int i = 0; i <= 16384; ++i) {
        double v = cmsEvalToneCurveFloat(reverse, static_cast<cmsFloat32Number>(i / kOne));
        v = std::fmin(std::fmax(v, 0.0), 1.0);
        const auto word = static_cast<std::uint32_t>(std::floor(v * 65535.0 + 0.5));
        // Divides by 257 with rounding, in integers: 32768 gives 128 and 65535 gives 255, and even
        // that largest sum fits 32 unsigned bits.
        table[i] = static_cast<std::uint8_t>((word * 65281U + 8388608U) >> 24);
    }
    cmsFreeToneCurve(reverse);
    return true;
}

std::int32_t Clipped(std::int64_t sum) {
    const auto v = static_cast<std::int32_t>((sum + 0x2000) >> 14);
    return v < 0 ? 0 : (v > 16384 ? 16384 : v);
}

// The shares, once every sum of them stays within 32 bits whatever the samples.
void FillShares(MatrixShaper& shaper) {
    for (int row = 0; row < 3; ++row) {
        // Starts at the rounding term and adds each channel's largest magnitude, so partial sums
        // in any order are covered too. 1.0 times 1.0 is 2^28, so a row passes while its
        // magnitudes total just under 8.0.
        std::int64_t largest = 0x2000;
        for (int c = 0; c < 3; ++c) {
            std::int64_t most = 0;
            for (const std::int32_t linear : shaper.linear[c])
                most = std::max(most, std::abs(std::int64_t{shaper.matrix[row][c]} * linear));
            largest += most;
        }
        // sharesFit stays false here, as make_unique zeroed it, and ShapeBgr then uses the 64-bit
        // path alone.
        if (largest > std::numeric_limits<std::int32_t>::max())
            return;
    }
    shaper.sharesFit = true;
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v)
            for (int row = 0; row < 3; ++row)
                shaper.shares[c][v][row] =
                    shaper.matrix[row][c] * shaper.linear[c][v] + (c == 0 ? 0x2000 : 0);
}

void ShapeEach(const MatrixShaper& shaper, std::uint8_t* bgr, const std::uint8_t* end) {
    const auto& m = shaper.matrix;
    for (; bgr < end; bgr += 3) {
        // All three samples are read before any is written, since the results replace them in
        // place.
        const std::int64_t r = shaper.linear[0][bgr[2]];
        const std::int64_t g = shaper.linear[1][bgr[1]];
        const std::int64_t b = shaper.linear[2][bgr[0]];
        const std::int32_t outR = Clipped(m[0][0] * r + m[0][1] * g + m[0][2] * b);
        const std::int32_t outG = Clipped(m[1][0] * r + m[1][1] * g + m[1][2] * b);
        const std::int32_t outB = Clipped(m[2][0] * r + m[2][1] * g + m[2][2] * b);
        bgr[2] = shaper.encoded[0][outR];
        bgr[1] = shaper.encoded[1][outG];
        bgr[0] = shaper.encoded[2][outB];
    }
}

#if defined(__x86_64__)
__m128i Shares(const MatrixShaper& shaper, const std::uint8_t* bgr) {
    const auto share = [&shaper](int c, std::uint8_t v) {
        // The aligned load relies on the alignas(16) of shares and on rows of exactly 16 bytes.
        return _mm_load_si128(reinterpret_cast<const __m128i*>(shaper.shares[c][v]));
    };
    return _mm_add_epi32(_mm_add_epi32(share(0, bgr[2]), share(1, bgr[1])), share(2, bgr[0]));
}

void Encode(const MatrixShaper& shaper, std::uint64_t sums, std::uint8_t* bgr) {
    bgr[2] = shaper.encoded[0][sums & 0xffff];
    bgr[1] = shaper.encoded[1][(sums >> 16) & 0xffff];
    bgr[0] = shaper.encoded[2][(sums >> 32) & 0xffff];
}

// Two pixels at a time in SSE2, which every x86-64 processor has, their clipped sums in 16-bit
// lanes: saturating to 16 bits keeps what is below 0 and above 16384 on its side.
std::uint8_t* ShapePairs(const MatrixShaper& shaper, std::uint8_t* bgr, const std::uint8_t* end) {
    // An odd last pixel is left for ShapeEach, which goes on from the returned pointer.
    for (; end - bgr >= 6; bgr += 6) {
        const __m128i both = _mm_packs_epi32(_mm_srai_epi32(Shares(shaper, bgr), 14),
                                             _mm_srai_epi32(Shares(shaper, bgr + 3), 14));
        const __m128i sums =
            _mm_min_epi16(_mm_max_epi16(both, _mm_setzero_si128()), _mm_set1_epi16(16384));
        Encode(shaper, static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums)), bgr);
        // The 64-bit move takes only the low four lanes, so the second pixel's are brought down
        // first.
        Encode(shaper,
               static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums))),
               bgr + 3);
    }
    return bgr;
}
#endif

} // namespace

std::unique_ptr<MatrixShaper> MakeMatrixShaper(cmsHPROFILE from, cmsHPROFILE to) {
    Matrix in{}, out{}, outInverse{};
    cmsToneCurve* inCurves[3] = {};
    cmsToneCurve* outCurves[3] = {};
    if (!cmsIsMatrixShaper(from) || !cmsIsMatrixShaper(to) || !ReadMatrix(from, in, inCurves) ||
        !ReadMatrix(to, out, outCurves) || !Invert(out, outInverse))
        return nullptr;
    auto shaper = std::make_unique<MatrixShaper>();
    for (int c = 0; c < 3; ++c) {
        FillLinear(shaper->linear[c], inCurves[c]);
        if (!FillEncoded(shaper->encoded[c], outCurves[c]))
            return nullptr;
        for (int j = 0; j < 3; ++j) {
            double sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += outInverse[c][k] * in[k][j];
            // Written so that NaN fails too; below 64 an entry is at most 1048576 in fixed point,
            // well inside 32 bits.
            if (!(std::fabs(sum) < 64.0))
                return nullptr;
            shaper->matrix[c][j] = Fixed(sum);
        }
    }
    FillShares(*shaper);
    return shaper;
}

void ShapeBgr(const MatrixShaper& shaper, std::uint8_t* bgr, std::size_t count) {
    const std::uint8_t* end = bgr + 3 * count;
#if defined(__x86_64__)
    if (shaper.sharesFit)
        bgr = ShapePairs(shaper, bgr, end);
#endif
    ShapeEach(shaper, bgr, end);
}

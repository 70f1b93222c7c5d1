#include "decode/matrix_shaper.h"

#include <array>
#include <cmath>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

constexpr double kOne = 16384.0; // 1.0 in 1.14 fixed point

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
            const int j1 = (i + 1) % 3, j2 = (i + 2) % 3, i1 = (j + 1) % 3, i2 = (j + 2) % 3;
            inverse[i][j] = (a[i1][j1] * a[i2][j2] - a[i1][j2] * a[i2][j1]) / det;
        }
    return true;
}

void FillLinear(std::int32_t (&table)[256], const cmsToneCurve* curve) {
    for (int i = 0; i < 256; ++i) {
        const double y = cmsEvalToneCurveFloat(curve, static_cast<cmsFloat32Number>(i / 255.0));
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
        table[i] = static_cast<std::uint8_t>((word * 65281U + 8388608U) >> 24);
    }
    cmsFreeToneCurve(reverse);
    return true;
}

std::int32_t Clipped(std::int64_t sum) {
    const auto v = static_cast<std::int32_t>((sum + 0x2000) >> 14);
    return v < 0 ? 0 : (v > 16384 ? 16384 : v);
}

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
            if (!(std::fabs(sum) < 64.0))
                return nullptr;
            shaper->matrix[c][j] = Fixed(sum);
        }
    }
    return shaper;
}

void ShapeBgr(const MatrixShaper& shaper, std::uint8_t* bgr, std::size_t count) {
    const auto& m = shaper.matrix;
    for (std::uint8_t* end = bgr + 3 * count; bgr < end; bgr += 3) {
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

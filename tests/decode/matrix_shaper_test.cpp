// The fast path for profiles of curves and a matrix against LittleCMS's own transform of the
// same profiles, on every one of the 16.7 million colours, and the profiles it refuses. The
// colours go in runs of an odd length, as rows of odd widths do, so that a run's last pixel
// takes the path of a lone pixel.
#include "decode/matrix_shaper.h"
#include "tests/decode/recorded_files.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <lcms2.h>
#include <string>
#include <vector>

namespace {

using recorded_test::RgbProfile;

cmsHPROFILE Opened(const std::string& bytes) {
    return cmsOpenProfileFromMem(bytes.data(), static_cast<cmsUInt32Number>(bytes.size()));
}

std::vector<std::uint8_t> EveryColour() {
    std::vector<std::uint8_t> bgr(3U << 24);
    for (std::uint32_t i = 0; i < (1U << 24); ++i) {
        bgr[3 * i] = static_cast<std::uint8_t>(i >> 16);
        bgr[3 * i + 1] = static_cast<std::uint8_t>(i >> 8);
        bgr[3 * i + 2] = static_cast<std::uint8_t>(i);
    }
    return bgr;
}

// A curve given as a table, as many cameras' profiles give theirs.
cmsToneCurve* TabulatedGamma(double gamma) {
    std::vector<cmsUInt16Number> table(1024);
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<cmsUInt16Number>(
            std::lround(std::pow(static_cast<double>(i) / 1023.0, gamma) * 65535.0));
    return cmsBuildTabulatedToneCurve16(nullptr, static_cast<cmsUInt32Number>(table.size()),
                                        table.data());
}

TEST(MatrixShaper, GivesWhatLittleCmsGivesForEveryColour) {
    const std::vector<std::pair<const char*, std::string>> profiles = {
        {"Adobe RGB", recorded_test::AdobeRgbProfile()},
        {"Display P3", recorded_test::DisplayP3Profile()},
        {"wide primaries, tabulated curve",
         RgbProfile({{0.7347, 0.2653, 1}, {0.1596, 0.8404, 1}, {0.0366, 0.0001, 1}},
                    TabulatedGamma(1.8))},
    };
    const std::vector<std::uint8_t> colours = EveryColour();
    for (const auto& [name, bytes] : profiles) {
        cmsHPROFILE in = Opened(bytes);
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        const auto shaper = MakeMatrixShaper(in, srgb);
        ASSERT_NE(shaper, nullptr) << name;
        cmsHTRANSFORM library =
            cmsCreateTransform(in, TYPE_BGR_8, srgb, TYPE_BGR_8, INTENT_PERCEPTUAL, 0);
        std::vector<std::uint8_t> expected = colours;
        cmsDoTransform(library, expected.data(), expected.data(), 1U << 24);
        std::vector<std::uint8_t> shaped = colours;
        EXPECT_TRUE(shaper->sharesFit) << name;
        constexpr std::size_t kRun = 4097;
        for (std::size_t first = 0; first < (1U << 24); first += kRun)
            ShapeBgr(*shaper, shaped.data() + 3 * first, std::min(kRun, (1U << 24) - first));
        std::size_t differing = 0;
        for (std::size_t i = 0; i < shaped.size(); ++i)
            differing += shaped[i] != expected[i];
        EXPECT_EQ(differing, 0U) << name;
        cmsDeleteTransform(library);
        cmsCloseProfile(srgb);
        cmsCloseProfile(in);
    }
}

TEST(MatrixShaper, RefusesProfilesWithoutCurvesAndAMatrix) {
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
    cmsHPROFILE grey = cmsCreateGrayProfile(cmsD50_xyY(), gamma);
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    EXPECT_EQ(MakeMatrixShaper(grey, srgb), nullptr);
    EXPECT_EQ(MakeMatrixShaper(lab, srgb), nullptr);
    EXPECT_EQ(MakeMatrixShaper(srgb, lab), nullptr);
    // Three equal colorants: a matrix that cannot be inverted.
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}};
    cmsToneCurve* curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE degenerate = cmsCreateRGBProfile(cmsD50_xyY(), &primaries, curves);
    cmsCIEXYZ same = {0.4, 0.4, 0.4};
    for (cmsTagSignature tag :
         {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag})
        cmsWriteTag(degenerate, tag, &same);
    EXPECT_EQ(MakeMatrixShaper(srgb, degenerate), nullptr);
    for (cmsHPROFILE p : {srgb, grey, lab, degenerate})
        cmsCloseProfile(p);
    cmsFreeToneCurve(gamma);
}

} // namespace

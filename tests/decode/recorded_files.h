// What picture files record of how to see them, as the tests write it: Exif blocks with an
// Orientation, ICC profiles made by LittleCMS, and the pictures turned and converted the way
// an independent reading of the definitions gives them.
#pragma once

#include "tests/decode/jpeg_fixture.h"

#include <cstdint>
#include <lcms2.h>
#include <string>
#include <utility>
#include <vector>

namespace recorded_test {

using jpeg_test::Rgb;

// A little-endian TIFF-structured block whose first directory holds the Orientation alone.
inline std::string ExifBlock(int orientation) {
    const auto u16 = [](int v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    };
    return std::string("II*\0\x08\0\0\0", 8) + u16(1) + u16(0x0112) + u16(3) +
           std::string("\x01\0\0\0", 4) + u16(orientation) + u16(0) + std::string(4, '\0');
}

// The APP1 marker of a JPEG file that records the orientation.
inline std::pair<int, std::string> ExifMarker(int orientation) {
    return {JPEG_APP0 + 1, std::string("Exif\0\0", 6) + ExifBlock(orientation)};
}

// The APP2 markers that carry profile in chunks of at most chunkBytes.
inline std::vector<std::pair<int, std::string>> IccMarkers(const std::string& profile,
                                                           std::size_t chunkBytes = 60000) {
    std::vector<std::pair<int, std::string>> markers;
    const std::size_t count = (profile.size() + chunkBytes - 1) / chunkBytes;
    for (std::size_t k = 0; k < count; ++k)
        markers.push_back({JPEG_APP0 + 2, std::string("ICC_PROFILE\0", 12) +
                                              static_cast<char>(k + 1) + static_cast<char>(count) +
                                              profile.substr(k * chunkBytes, chunkBytes)});
    return markers;
}

inline std::string Saved(cmsHPROFILE profile) {
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::string bytes(size, '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

inline std::string RgbProfile(const cmsCIExyYTRIPLE& primaries, cmsToneCurve* curve) {
    const cmsCIExyY d65 = {0.3127, 0.3290, 1.0};
    cmsToneCurve* curves[3] = {curve, curve, curve};
    std::string bytes = Saved(cmsCreateRGBProfile(&d65, &primaries, curves));
    cmsFreeToneCurve(curve);
    return bytes;
}

// Adobe RGB (1998): its primaries and a gamma of 563/256.
inline std::string AdobeRgbProfile() {
    return RgbProfile({{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}},
                      cmsBuildGamma(nullptr, 563.0 / 256.0));
}

// Display P3: the P3 primaries at D65 and sRGB's curve.
inline std::string DisplayP3Profile() {
    const double srgb[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    return RgbProfile({{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}},
                      cmsBuildParametricToneCurve(nullptr, 4, srgb));
}

inline std::string SrgbProfile() {
    return Saved(cmsCreate_sRGBProfile());
}

// The picture's colours as LittleCMS converts them from profile to sRGB.
inline Rgb Converted(Rgb picture, const std::string& profile) {
    cmsHPROFILE in =
        cmsOpenProfileFromMem(profile.data(), static_cast<cmsUInt32Number>(profile.size()));
    cmsHPROFILE out = cmsCreate_sRGBProfile();
    cmsHTRANSFORM t = cmsCreateTransform(in, TYPE_RGB_8, out, TYPE_RGB_8, INTENT_PERCEPTUAL, 0);
    cmsDoTransform(t, picture.data.data(), picture.data.data(),
                   static_cast<cmsUInt32Number>(picture.data.size() / 3));
    cmsDeleteTransform(t);
    cmsCloseProfile(in);
    cmsCloseProfile(out);
    return picture;
}

// The picture as it stands once turned: the stored pixel (x, y), top left first, goes where
// the Exif definitions send it.
inline Rgb Turned(const Rgb& stored, int orientation) {
    const int w = stored.width, h = stored.height;
    const bool sideways = orientation >= 5 && orientation <= 8;
    Rgb turned{sideways ? h : w, sideways ? w : h, std::vector<std::uint8_t>(stored.data.size())};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int u = x, v = y;
            switch (orientation) {
            case 2:
                u = w - 1 - x;
                break; // mirrored left to right
            case 3:
                u = w - 1 - x;
                v = h - 1 - y;
                break; // half round
            case 4:
                v = h - 1 - y;
                break; // mirrored top to bottom
            case 5:
                u = y;
                v = x;
                break; // about the main diagonal
            case 6:
                u = h - 1 - y;
                v = x;
                break; // a quarter clockwise
            case 7:
                u = h - 1 - y;
                v = w - 1 - x;
                break; // about the other diagonal
            case 8:
                u = y;
                v = w - 1 - x;
                break; // a quarter anticlockwise
            default:
                break;
            }
            for (int c = 0; c < 3; ++c)
                turned.data[3 * (static_cast<std::size_t>(v) * turned.width + u) + c] =
                    stored.data[3 * (static_cast<std::size_t>(y) * w + x) + c];
        }
    return turned;
}

} // namespace recorded_test

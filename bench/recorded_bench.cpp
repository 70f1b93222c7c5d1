// What following a file's records costs the fast full-colour decode of a 6000 x 4000 photo:
// DecodeJpeg on the photo with an Adobe RGB profile against the same photo without one, and
// with Exif orientation 6 against orientation 1, in the same run.
#include "bench/against_reference.h"
#include "bench/bench_timing.h"
#include "bench/photo_jpeg.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/surface/display_surface.h"
#include "state/shell_state.h"
#include "state/view_state.h"
#include "tools/headless_program.h"

#include <cstdio>
#include <filesystem>
#include <lcms2.h>
#include <string>

namespace {

using bench::BestOf;
using bench::Clock;
using bench::MillisecondsSince;

constexpr int kWidth = 6000, kHeight = 4000, kRuns = 5;

// Returns the profile as the bytes of an ICC file, ready to go into a JPEG marker. The gamma 563 /
// 256 is 2.19921875.
std::string AdobeRgbProfile() {
    const cmsCIExyY d65 = {0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}};
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 563.0 / 256.0);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&d65, &primaries, curves);
    cmsUInt32Number size = 0;
    // With no buffer the call only reports the size needed; the second call then fills a string of
    // just that size.
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::string bytes(size, '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    // One curve serves all three channels, so it is freed once, although the array names it three
    // times.
    cmsFreeToneCurve(curve);
    return bytes;
}

// An Exif marker of 32 bytes: 24 fixed ones, the orientation in one byte, then seven zeros. The
// length 24 is passed because the literal contains zero bytes; without it the string would end
// after "Exif".
std::pair<int, std::string> ExifOrientation(int orientation) {
    return {JPEG_APP0 + 1,
            std::string("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 24) +
                static_cast<char>(orientation) + std::string(7, '\0')};
}

// The seed is 0 for every file, so all four hold the same pixels at the same quality and differ
// only in their markers.
void Write(const std::filesystem::path& path, std::vector<std::pair<int, std::string>> markers) {
    jpeg_writer::CompressOptions options;
    options.markers = std::move(markers);
    WritePhoto(path.string(), kWidth, kHeight, 0, options);
}

// The best of kRuns decodes in milliseconds. name is relative to the folder the program was
// started on.
double Decode(const char* name) {
    return BestOf(kRuns, [name] {
        const Clock::time_point start = Clock::now();
        DecodeJpeg(name);
        return MillisecondsSince(start);
    });
}

} // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ruvimo-recorded-bench";
    std::filesystem::create_directories(folder);
    const std::string profile = AdobeRgbProfile();
    Write(folder / "plain.jpg", {});
    Write(folder / "adobe.jpg",
          {{JPEG_APP0 + 2, std::string("ICC_PROFILE\0\x01\x01", 14) + profile}});
    // The reference for orientation 6 carries an Exif marker too, so reading the marker costs both
    // alike and the ratio shows the turning alone.
    Write(folder / "o1.jpg", {ExifOrientation(1)});
    Write(folder / "o6.jpg", {ExifOrientation(6)});
    HeadlessProgram program;
    if (!program.Start(folder)) {
        std::fprintf(stderr, "%s\n", program.Failure().c_str());
        return 1;
    }
    // Must follow Start, which creates the pane. DecodeJpeg is called directly here, so the pane's
    // size is put into View by hand.
    GetClientRect(Shell.ViewPane, &View.PaneRect);
    ReportFlag = false;

    char what[80];
    std::snprintf(what, sizeof what, "DecodeJpeg %dx%d with an Adobe RGB profile", kWidth, kHeight);
    // The braces evaluate from left to right: the file with the profile is decoded first, then its
    // reference.
    bench::PrintRatio(what, "without", {Decode("adobe.jpg"), Decode("plain.jpg")}, 1.15);
    std::snprintf(what, sizeof what, "DecodeJpeg %dx%d at orientation 6", kWidth, kHeight);
    bench::PrintRatio(what, "at orientation 1", {Decode("o6.jpg"), Decode("o1.jpg")}, 1.20);
    std::filesystem::remove_all(folder);
    return 0;
}

// What following a file's records costs the fast full-colour decode of a 6000 x 4000 photo:
// DecodeJpeg on the photo with an Adobe RGB profile against the same photo without one, and
// with Exif orientation 6 against orientation 1, in the same run.
#include "bench/bench_timing.h"
#include "bench/photo_jpeg.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/surface/display_surface.h"
#include "platform/message_box_hook.h"
#include "shell/startup.h"
#include "state/shell_state.h"
#include "state/view_state.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <lcms2.h>
#include <string>

namespace {

using bench::BestOf;
using bench::Clock;
using bench::MillisecondsSince;

constexpr int kWidth = 6000, kHeight = 4000, kRuns = 5;

std::string AdobeRgbProfile() {
    const cmsCIExyY d65 = {0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}};
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 563.0 / 256.0);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&d65, &primaries, curves);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::string bytes(size, '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    cmsFreeToneCurve(curve);
    return bytes;
}

std::pair<int, std::string> ExifOrientation(int orientation) {
    return {JPEG_APP0 + 1,
            std::string("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 24) +
                static_cast<char>(orientation) + std::string(7, '\0')};
}

void Write(const std::filesystem::path& path, std::vector<std::pair<int, std::string>> markers) {
    jpeg_writer::CompressOptions options;
    options.markers = std::move(markers);
    WritePhoto(path.string(), kWidth, kHeight, 0, options);
}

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
    std::filesystem::create_directories(folder / "tmp");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("RUVIMO_DRIVES", ("c=" + folder.string()).c_str(), 1);
    setenv("RUVIMO_TMPDIR", (folder / "tmp").c_str(), 1);
    setenv("RUVIMO_WINDIR", (folder / "tmp").c_str(), 1);
    platform::SetMessageBoxHook([](const std::string&, const std::string&, UINT) { return IDOK; });
    const std::string profile = AdobeRgbProfile();
    Write(folder / "plain.jpg", {});
    Write(folder / "adobe.jpg",
          {{JPEG_APP0 + 2, std::string("ICC_PROFILE\0\x01\x01", 14) + profile}});
    Write(folder / "o1.jpg", {ExifOrientation(1)});
    Write(folder / "o6.jpg", {ExifOrientation(6)});
    if (!StartProgram(GetModuleHandleA(nullptr), SW_SHOW, ""))
        return 1;
    GetClientRect(Shell.ViewPane, &View.PaneRect);
    ReportFlag = false;

    const double plain = Decode("plain.jpg");
    const double adobe = Decode("adobe.jpg");
    const double upright = Decode("o1.jpg");
    const double sideways = Decode("o6.jpg");
    std::printf("DecodeJpeg %dx%d with an Adobe RGB profile: %.1f ms, without: %.1f ms, ratio "
                "%.2f (target <= 1.15)\n",
                kWidth, kHeight, adobe, plain, adobe / plain);
    std::printf("DecodeJpeg %dx%d at orientation 6: %.1f ms, at orientation 1: %.1f ms, ratio "
                "%.2f (target <= 1.20)\n",
                kWidth, kHeight, sideways, upright, sideways / upright);
    std::filesystem::remove_all(folder);
    return 0;
}

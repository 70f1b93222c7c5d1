// The size a picture is shown at: its own, reduced to fit a box, or zoomed.
#pragma once

#include <cstdint>

struct PictureSize {
    std::int32_t width;
    std::int32_t height;
    bool operator==(const PictureSize&) const = default;
};

// The scale that shows picture whole in box, keeping its proportions: 1 for a picture that
// fits already, never more. 1 for an empty picture or box.
double FitScale(PictureSize picture, PictureSize box);

// picture at scale, each side rounded to the nearest pixel and at least one.
PictureSize ScaledSize(PictureSize picture, double scale);

// The smallest of the JPEG library's scales M/8 (M = 1 .. 8) whose output, each side rounded
// up as the library rounds it, is at least wanted on both sides: the M.
int JpegScaleFor(PictureSize picture, PictureSize wanted);

// The M of JpegScaleFor for picture shown at scale: 8 from 1 up.
int JpegScaleAt(PictureSize picture, double scale);

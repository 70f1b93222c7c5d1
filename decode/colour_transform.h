// Converting a picture's colours from its embedded ICC profile to sRGB, the colours the screen
// is taken to show, through LittleCMS. One transform is made for each profile and kept for the
// pictures that carry the same one; the thumbnail workers share them.
#pragma once

#include "decode/orientation.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

class ColourTransform;

// The transform for profile; null when there is nothing to convert: no profile, one that
// gives the colours sRGB gives, one that is damaged or is not a profile of RGB colours.
std::shared_ptr<const ColourTransform> TransformForProfile(std::span<const std::uint8_t> profile);

// Converts count pixels of blue, green, red in place.
void ConvertPixels(const ColourTransform& transform, std::uint8_t* bgr, std::size_t count);
// Converts the rows of a 24-bit picture in place, spread over up to threads threads.
void ConvertRows(const ColourTransform& transform, const PixelBlock& picture, unsigned threads);
// Converts count palette colours of red, green, blue in place.
void ConvertPalette(const ColourTransform& transform, std::uint8_t* rgb, int count);

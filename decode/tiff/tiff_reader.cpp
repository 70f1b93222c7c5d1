/*
 * Reads a TIFF picture from a byte source into a picture target. After the file is opened, its
 * orientation and profile are handed on, its layout is read and unsupported kinds are refused
 * before the target is begun. The rows then come either straight from the samples or through
 * libtiff's colour conversion, with IsSamplePicture choosing the same way in both the check and
 * the reading. How the reading ended decides the reason and the outcome.
 */
#include "decode/tiff/tiff_reader.h"

#include "decode/tiff/tiff_file.h"
#include "decode/tiff/tiff_layout.h"
#include "decode/tiff/tiff_rgba.h"
#include "decode/tiff/tiff_samples.h"

#include <algorithm>
#include <limits>

namespace {

std::string InWords(const std::string& libtiff) {
    return libtiff.empty() ? std::string() : " (" + libtiff + ")";
}

// An orientation outside 1 to 8 is ignored and the result keeps its own. The profile is copied,
// since libtiff's memory for it goes when the file is closed.
void HandOnOrientationAndProfile(TIFF* tiff, ReadResult& result) {
    std::uint16_t orientation = 0;
    if (TIFFGetField(tiff, TIFFTAG_ORIENTATION, &orientation) == 1 && orientation >= 1 &&
        orientation <= 8)
        result.orientation = orientation;
    std::uint32_t size = 0;
    const std::uint8_t* profile = nullptr;
    if (TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &size, &profile) == 1 && profile)
        result.colourProfile.assign(profile, profile + size);
}

// Why the picture cannot be read, before its size is asked for; empty when it can.
std::string Refusal(TIFF* tiff, const TiffLayout& layout, ColourConversion& conversion) {
    std::uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    if (!TIFFIsCODECConfigured(compression))
        return "a TIFF picture of compression " + std::to_string(compression) +
               ", which this libtiff does not decode";
    std::string why;
    // Begin does more than test: it readies the conversion that ReadTiff later reads rows from.
    // Pictures read by their samples skip it.
    if (!IsSamplePicture(layout) && !conversion.Begin(tiff, &why))
        return "a TIFF picture libtiff cannot turn into colours" + InWords(why);
    return {};
}

// Capped so that a huge side cannot turn negative: 3000000000 becomes 2147483647, and the target
// then judges the size.
std::int32_t Side(std::uint32_t pixels) {
    return static_cast<std::int32_t>(
        std::min<std::uint32_t>(pixels, std::numeric_limits<std::int32_t>::max()));
}

std::string EndReason(const TiffRows& read, const TiffFile& file) {
    switch (read.end) {
    case TiffRows::End::Whole:
        return {};
    case TiffRows::End::DataFailed:
        return "a TIFF file whose data is damaged or ends early, at row " +
               std::to_string(read.rows) + InWords(file.LastError());
    case TiffRows::End::TooLarge:
        return "a TIFF picture whose strips or tiles take more memory than allowed";
    }
    return {};
}

} // namespace

ReadResult ReadTiff(ByteSource& source, PictureTarget& target) {
    ReadResult result;
    // Has to outlive the uses of tiff and of the conversion, as its destructor closes the handle.
    const TiffFile file(source);
    TIFF* tiff = file.Tiff();
    if (!tiff) {
        result.reason =
            "a TIFF file whose first directory cannot be read" + InWords(file.LastError());
        return result;
    }
    HandOnOrientationAndProfile(tiff, result);
    const TiffLayout layout = ReadTiffLayout(tiff);
    ColourConversion conversion;
    result.reason = Refusal(tiff, layout, conversion);
    // When the target declines the size, the result goes back with its reason still empty.
    if (!result.reason.empty() || !target.Begin(Side(layout.width), Side(layout.height), 24))
        return result;
    const TiffRows read = IsSamplePicture(layout) ? ReadSampleRows(tiff, layout, target)
                                                  : conversion.ReadRows(layout, target);
    // Damaged data sets a reason and still counts as a picture below, so a caller can get both
    // together.
    result.reason = EndReason(read, file);
    // A band too large for memory leaves nothing to show; failed data leaves the rows before it.
    if (read.end != TiffRows::End::TooLarge)
        result.outcome = ReadResult::Outcome::Picture;
    return result;
}

/*
 * Has the library keep the APP1 and APP2 markers and reads the recorded orientation and the ICC
 * colour profile from them. SaveRecordingMarkers has to run before the header is read, since the
 * library keeps only the markers it was told to; the two readers then walk the kept list. The
 * orientation is 0 without an Exif marker, and the profile is empty when its chunks are absent or
 * inconsistent.
 */
#include "decode/jpeg/jpeg_markers.h"

#include "decode/exif_orientation.h"

#include <array>
#include <cstring>

namespace {

constexpr int kApp1 = JPEG_APP0 + 1;
constexpr int kApp2 = JPEG_APP0 + 2;
// The most a marker holds, the length field's bytes left out.
constexpr unsigned kMarkerBytes = 0xFFFF - 2;

constexpr char kExif[] = "Exif\0"; // with its terminator, the six bytes before the TIFF header
constexpr std::size_t kExifBytes = 6;
constexpr char kIcc[] = "ICC_PROFILE"; // with its terminator, then the chunk's number and count
constexpr std::size_t kIccHeader = 14;

bool Starts(const jpeg_marker_struct& m, const char* prefix, std::size_t length) {
    return m.data_length >= length && std::memcmp(m.data, prefix, length) == 0;
}

} // namespace

void SaveRecordingMarkers(j_decompress_ptr c) {
    jpeg_save_markers(c, kApp1, kMarkerBytes);
    jpeg_save_markers(c, kApp2, kMarkerBytes);
}

int JpegOrientation(const jpeg_decompress_struct& c) {
    for (const jpeg_marker_struct* m = c.marker_list; m; m = m->next)
        if (m->marker == kApp1 && Starts(*m, kExif, kExifBytes))
            return ExifOrientation({m->data, m->data_length});
    return 0;
}

std::vector<std::uint8_t> JpegColourProfile(const jpeg_decompress_struct& c) {
    // Indexed by chunk number, a byte counted from 1, so 255 is the highest index and slot 0 stays
    // unused.
    std::array<const jpeg_marker_struct*, 256> chunks{};
    int count = 0;
    for (const jpeg_marker_struct* m = c.marker_list; m; m = m->next) {
        if (m->marker != kApp2 || !Starts(*m, kIcc, sizeof kIcc))
            continue;
        if (m->data_length < kIccHeader)
            return {};
        const int number = m->data[12];
        const int total = m->data[13];
        // Chunks must agree on the total and not share a number: 2 of 3 followed by another 2 of
        // 3, or by 1 of 4, gives no profile.
        if (number < 1 || number > total || (count != 0 && total != count) || chunks[number])
            return {};
        count = total;
        chunks[number] = m;
    }
    std::vector<std::uint8_t> profile;
    for (int k = 1; k <= count; ++k) {
        // With only chunks 1 and 3 of 3 present, the gap at 2 gives up the whole profile.
        if (!chunks[k])
            return {};
        profile.insert(profile.end(), chunks[k]->data + kIccHeader,
                       chunks[k]->data + chunks[k]->data_length);
    }
    return profile;
}

/*
 * Describes two stock fonts and maps requested Windows face names to three Liberation families. A
 * name decides on its own; the pitch-and-family byte matters only when the name is empty.
 */
#include "platform/gdi/gdi_fonts.h"

#include "platform/win_gdi.h"

#include <algorithm>
#include <cctype>

namespace platform::gdi {

namespace {

constexpr const char* kSans = "Liberation Sans";
constexpr const char* kSerif = "Liberation Serif";
constexpr const char* kMono = "Liberation Mono";

struct FaceAlias {
    const char* requested; // lower case
    const char* family;
};

// Only the request is lowered before the comparison, so an entry with a capital letter would never
// match. Whole names are compared, not prefixes.
constexpr FaceAlias kAliases[] = {
    {"times new roman", kSerif}, {"times", kSerif},    {"arial", kSans},
    {"ms sans serif", kSans},    {"helvetica", kSans}, {"ms shell dlg", kSans},
    {"courier new", kMono},      {"courier", kMono},
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

FontDescription GuiFontDescription() {
    return FontDescription{kSans, 11, FW_NORMAL, false};
}

FontDescription SystemFontDescription() {
    return FontDescription{kSans, 13, FW_BOLD, false};
}

std::string ResolveFace(const std::string& face, unsigned pitchAndFamily) {
    if (!face.empty()) {
        const std::string lower = Lower(face);
        for (const FaceAlias& alias : kAliases)
            if (lower == alias.requested)
                return alias.family;
        return face; // fontconfig substitutes a face it lacks
    }
    // The family in the high bits wins over the pitch: 0x11, roman and fixed, gives serif. With no
    // roman or modern family, 0x01 gives mono and 0x22 gives sans.
    switch (pitchAndFamily & 0xF0) {
    case FF_ROMAN:
        return kSerif;
    case FF_MODERN:
        return kMono;
    default:
        return (pitchAndFamily & 0x0F) == FIXED_PITCH ? kMono : kSans;
    }
}

} // namespace platform::gdi

#include "catalog/file_kind.h"

#include "platform/win_files.h"
#include "state/options.h"

#include <cstddef>
#include <cstring>
#include <string_view>

namespace {

// One header signature: the first `length` bytes of the file equal `bytes`.
struct Signature {
    std::int32_t kind;
    std::size_t length;
    unsigned char bytes[4];
};

// Checked in this order; the first match decides. Rows of one kind never overlap, so listing
// the alternatives of a test as separate rows keeps the order of the tests.
constexpr Signature kSignatures[] = {
    {KindPcx, 2, {0x0A, 0x05}},   {KindGif, 3, {'G', 'I', 'F'}}, {KindJpeg, 2, {0xFF, 0xD8}},
    {KindTarga, 4, {0, 0, 2, 0}}, // no identifier, no colour map, uncompressed true colour
    {KindBmp, 2, {'B', 'M'}},     {KindPpm, 2, {'P', '2'}},      {KindPpm, 2, {'P', '3'}},
    {KindPpm, 2, {'P', '5'}},     {KindPpm, 2, {'P', '6'}},      {KindNoReader, 2, {'M', 'T'}},
    {KindNoReader, 2, {0, 0x11}}, {KindIcons, 2, {'M', 'Z'}},    {KindIcons, 4, {0, 0, 1, 0}},
};

std::int32_t KindOfHeader(const unsigned char (&header)[4]) {
    for (const Signature& signature : kSignatures)
        if (std::memcmp(header, signature.bytes, signature.length) == 0)
            return signature.kind;
    return KindUnknown;
}

// A signature of today's formats: the bytes at offset `at`, all of them in the file.
struct ModernSignature {
    std::int32_t kind;
    std::size_t at;
    std::string_view bytes;
};

using namespace std::string_view_literals;

constexpr ModernSignature kModernSignatures[] = {
    {KindPng, 0, "\x89PNG\r\n\x1a\n"sv},
    {KindWebp, 0, "RIFF"sv}, // with WEBP at 8, checked below
    {KindTiff, 0, "II*\0"sv},
    {KindTiff, 0, "MM\0*"sv},
    {KindTiff, 0, "II+\0"sv}, // BigTIFF
    {KindTiff, 0, "MM\0+"sv},
    {KindJxl, 0, "\xff\x0a"sv},
    {KindJxl, 0, "\0\0\0\x0cJXL \r\n\x87\n"sv},
};

// The major brands of HEIF files (HEVC, AVC, JPEG 2000 and VVC pictures and sequences, the
// generic image brands) and of AVIF files, after an ISO box "ftyp" at offset 4. The reader
// refuses, with its reason, the codings it has no decoder for.
constexpr std::string_view kHeifBrands[] = {"heic"sv, "heix"sv, "hevc"sv, "hevx"sv, "heim"sv,
                                            "heis"sv, "hevm"sv, "hevs"sv, "avci"sv, "avcs"sv,
                                            "j2ki"sv, "j2is"sv, "vvic"sv, "vvis"sv, "mif1"sv,
                                            "msf1"sv, "mif3"sv, "avif"sv, "avis"sv};

bool Holds(std::string_view header, std::size_t at, std::string_view bytes) {
    return header.size() >= at + bytes.size() && header.substr(at, bytes.size()) == bytes;
}

std::int32_t ModernKindOf(std::string_view header) {
    for (const ModernSignature& signature : kModernSignatures)
        if (Holds(header, signature.at, signature.bytes))
            return signature.kind != KindWebp || Holds(header, 8, "WEBP"sv) ? signature.kind
                                                                            : KindUnknown;
    if (Holds(header, 4, "ftyp"sv))
        for (std::string_view brand : kHeifBrands)
            if (Holds(header, 8, brand))
                return KindHeif;
    return KindUnknown;
}

} // namespace

std::int32_t SniffKind(const char* name) {
    const HFILE file = _lopen(name, OF_READ);
    if (file == HFILE_ERROR)
        return KindDirectory;
    unsigned char header[16] = {}; // bytes a short file lacks count as 0 in the classic tests
    const UINT got = _lread(file, header, sizeof header); // above the size on an error
    _lclose(file);
    unsigned char classic[4];
    std::memcpy(classic, header, sizeof classic);
    const std::int32_t kind = KindOfHeader(classic);
    if (kind != KindUnknown || !Opts.TodaysFormats || got > sizeof header)
        return kind;
    return ModernKindOf({reinterpret_cast<const char*>(header), got});
}

#include "catalog/file_kind.h"

#include "platform/win_files.h"

#include <cstddef>
#include <cstring>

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

} // namespace

std::int32_t SniffKind(const char* name) {
    const HFILE file = _lopen(name, OF_READ);
    if (file == HFILE_ERROR)
        return KindDirectory;
    unsigned char header[4] = {}; // bytes a short file lacks count as 0
    _lread(file, header, sizeof header);
    _lclose(file);
    return KindOfHeader(header);
}

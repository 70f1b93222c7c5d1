#include "decode/declared_rows.h"

#include <algorithm>

namespace {

// A file that lacks at most this many pixels of its picture is shown at its declared size:
// 512 x 512, a few milliseconds of work whatever the header says.
constexpr std::uint64_t kFilledPixels = std::uint64_t{1} << 18;

// Far beyond any surface, and small enough that the products below cannot overflow.
constexpr std::uint64_t kNoBound = std::uint64_t{1} << 48;

} // namespace

std::int64_t RowsToMake(std::int64_t width, std::int64_t declaredRows, std::uint64_t mostPixels) {
    if (width < 1 || declaredRows < 1)
        return declaredRows;
    const auto w = static_cast<std::uint64_t>(width);
    const auto rows = static_cast<std::uint64_t>(declaredRows);
    if (rows * w <= std::min(mostPixels, kNoBound) + kFilledPixels)
        return declaredRows;
    return static_cast<std::int64_t>(std::min(rows, mostPixels / w + 1));
}

std::uint64_t MostPixelsIn(std::uint64_t bytesLeft, std::uint64_t bytes, std::uint64_t pixels) {
    if (bytes == 0 || bytesLeft >= kNoBound)
        return kNoBound;
    return std::min((bytesLeft + bytes - 1) / bytes * pixels, kNoBound);
}

std::uint64_t MostPixelsLeft(const ByteSource& source, std::uint64_t bytes, std::uint64_t pixels) {
    const std::uint64_t size = source.Size();
    if (size == ByteSource::kUnknownSize)
        return kNoBound;
    return MostPixelsIn(size - std::min(size, source.Position()), bytes, pixels);
}

#include "platform/gdi/gdi_resample.h"

#include "platform/gdi/gdi_pixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>
#include <thread>
#include <vector>

namespace platform::gdi {

namespace {

// The source pixels one destination pixel reads along an axis: count pixels from first, the
// inner ones whole, the first and last covered by the fractions head and tail.
struct Tap {
    int first = 0;
    int count = 0;
    float head = 1;
    float tail = 1;
    float total = 1; // the covered length
};

// The taps of the destination pixels inside the destination surface, in order; pixels
// whose source lies outside the source surface are trimmed off the ends.
struct AxisMap {
    long long firstDest = 0; // destination coordinate of taps[0]
    std::vector<Tap> taps;

    int size() const { return static_cast<int>(taps.size()); }
};

// The part of [a, b) that falls on source pixels, as a tap; false when nothing does.
bool AreaTap(double a, double b, int limit, Tap* tap) {
    a = std::max(a, 0.0);
    b = std::min(b, static_cast<double>(limit));
    if (a >= b)
        return false;
    const int first = static_cast<int>(std::floor(a));
    const int last = std::max(first, static_cast<int>(std::ceil(b)) - 1);
    tap->first = first;
    tap->count = last - first + 1;
    tap->head = static_cast<float>(std::min(b, first + 1.0) - a);
    tap->tail = static_cast<float>(b - last);
    tap->total = static_cast<float>(b - a);
    return true;
}

bool NearestTap(double centre, int limit, Tap* tap) {
    const double c = std::floor(centre);
    if (c < 0 || c >= limit)
        return false;
    tap->first = static_cast<int>(c);
    tap->count = 1;
    return true;
}

AxisMap BuildAxis(long long srcStart, long long srcLength, long long dstStart, long long dstLength,
                  int srcLimit, int dstLimit, bool area) {
    AxisMap map;
    const long long lo = std::max(0LL, -dstStart);
    const long long hi = std::min(dstLength, static_cast<long long>(dstLimit) - dstStart);
    const double scale = static_cast<double>(srcLength) / static_cast<double>(dstLength);
    const double origin = static_cast<double>(srcStart);
    for (long long i = lo; i < hi; ++i) {
        const double position = static_cast<double>(i);
        Tap tap;
        const bool hit = area ? AreaTap(origin + position * scale, origin + (position + 1) * scale,
                                        srcLimit, &tap)
                              : NearestTap(origin + (position + 0.5) * scale, srcLimit, &tap);
        if (!hit) {
            if (map.taps.empty())
                continue;
            break;
        }
        if (map.taps.empty())
            map.firstDest = dstStart + i;
        map.taps.push_back(tap);
    }
    return map;
}

struct Rgb {
    float r = 0, g = 0, b = 0;
};

// Pixel k of a run as red, green and blue: 24-bit rows read in place, others converted first.
struct Bytes24 {
    const std::uint8_t* p;
    void operator()(int k, std::uint32_t* r, std::uint32_t* g, std::uint32_t* b) const {
        *b = p[3 * k];
        *g = p[3 * k + 1];
        *r = p[3 * k + 2];
    }
};
struct Words {
    const std::uint32_t* p;
    void operator()(int k, std::uint32_t* r, std::uint32_t* g, std::uint32_t* b) const {
        *r = (p[k] >> 16) & 0xFF;
        *g = (p[k] >> 8) & 0xFF;
        *b = p[k] & 0xFF;
    }
};

// The sums of pixels [first, end) of a run.
template <typename Pixels>
void SumPixels(Pixels px, int first, int end, std::uint32_t* ri, std::uint32_t* gi,
               std::uint32_t* bi) {
    std::uint32_t r, g, b;
    for (int k = first; k < end; ++k) {
        px(k, &r, &g, &b);
        *ri += r;
        *gi += g;
        *bi += b;
    }
}

// 24-bit pixels a block of kBlock at a time, each byte of the block summed in a 16-bit lane
// of its own (loops the compiler turns into vector adds), the lanes gathered by channel
// before they could overflow.
void SumPixels(Bytes24 px, int first, int end, std::uint32_t* ri, std::uint32_t* gi,
               std::uint32_t* bi) {
    constexpr int kBlock = 16;
    constexpr int kBlocksPerGather = 256; // 256 x 255 fits 16 bits
    int k = first;
    while (k + kBlock <= end) {
        std::uint16_t lanes[3 * kBlock] = {};
        for (int n = 0; n < kBlocksPerGather && k + kBlock <= end; ++n, k += kBlock) {
            const std::uint8_t* p = px.p + 3 * static_cast<std::ptrdiff_t>(k);
            for (int i = 0; i < 3 * kBlock; ++i)
                lanes[i] = static_cast<std::uint16_t>(lanes[i] + p[i]);
        }
        for (int i = 0; i < 3 * kBlock; i += 3) {
            *bi += lanes[i];
            *gi += lanes[i + 1];
            *ri += lanes[i + 2];
        }
    }
    SumPixels<Bytes24>(px, k, end, ri, gi, bi);
}

// The source pixels under one tap, averaged.
template <typename Pixels> Rgb Average(Pixels px, const Tap& tap) {
    std::uint32_t r, g, b;
    px(0, &r, &g, &b);
    if (tap.count == 1)
        return Rgb{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
    Rgb sum{tap.head * static_cast<float>(r), tap.head * static_cast<float>(g),
            tap.head * static_cast<float>(b)};
    std::uint32_t ri = 0, gi = 0, bi = 0;
    SumPixels(px, 1, tap.count - 1, &ri, &gi, &bi);
    px(tap.count - 1, &r, &g, &b);
    const float inverse = 1.0f / tap.total;
    return Rgb{(sum.r + tap.tail * static_cast<float>(r) + static_cast<float>(ri)) * inverse,
               (sum.g + tap.tail * static_cast<float>(g) + static_cast<float>(gi)) * inverse,
               (sum.b + tap.tail * static_cast<float>(b) + static_cast<float>(bi)) * inverse};
}

// Source rows filtered horizontally, the last two kept: neighbouring destination rows share
// the source row on their border.
class RowCache {
  public:
    RowCache(const Surface& src, const AxisMap& columns) : src_(src), columns_(columns) {
        left_ = columns.taps.front().first;
        right_ = columns.taps.back().first + columns.taps.back().count;
        pixels_.resize(static_cast<std::size_t>(right_ - left_));
        for (auto& slot : slots_)
            slot.values.resize(columns.taps.size());
    }

    const std::vector<Rgb>& Row(int y) {
        for (Slot& slot : slots_)
            if (slot.y == y)
                return slot.values;
        Slot& slot = slots_[next_];
        next_ = (next_ + 1) % slots_.size();
        slot.y = y;
        if (src_.bitsPerPixel == 24) {
            const std::uint8_t* row = src_.Row(y);
            for (std::size_t i = 0; i < columns_.taps.size(); ++i) {
                const Tap& tap = columns_.taps[i];
                slot.values[i] =
                    Average(Bytes24{row + 3 * static_cast<std::ptrdiff_t>(tap.first)}, tap);
            }
            return slot.values;
        }
        ReadRow(src_, left_, y, right_ - left_, pixels_.data());
        for (std::size_t i = 0; i < columns_.taps.size(); ++i) {
            const Tap& tap = columns_.taps[i];
            slot.values[i] = Average(Words{pixels_.data() + (tap.first - left_)}, tap);
        }
        return slot.values;
    }

  private:
    struct Slot {
        int y = -1;
        std::vector<Rgb> values;
    };

    const Surface& src_;
    const AxisMap& columns_;
    int left_ = 0;
    int right_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::array<Slot, 2> slots_;
    std::size_t next_ = 0;
};

std::uint32_t Channel(float v) {
    return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
}

// One destination row: the filtered source rows under the row's tap, averaged.
void BlendRows(RowCache& cache, const Tap& tap, std::vector<Rgb>& sum) {
    std::fill(sum.begin(), sum.end(), Rgb{});
    for (int k = 0; k < tap.count; ++k) {
        const float w = tap.count == 1       ? 1.0f
                        : k == 0             ? tap.head
                        : k + 1 == tap.count ? tap.tail
                                             : 1.0f;
        const std::vector<Rgb>& row = cache.Row(tap.first + k);
        for (std::size_t i = 0; i < sum.size(); ++i) {
            sum[i].r += w * row[i].r;
            sum[i].g += w * row[i].g;
            sum[i].b += w * row[i].b;
        }
    }
    const float inverse = tap.count == 1 ? 1.0f : 1.0f / tap.total;
    for (Rgb& v : sum)
        v = Rgb{v.r * inverse, v.g * inverse, v.b * inverse};
}

// Destination rows [first, end) of the map, each from the source rows under its tap.
void ResampleRows(const Surface& src, const Surface& dst, const AxisMap& columns,
                  const AxisMap& rows, int first, int end) {
    RowCache cache(src, columns);
    RowWriter writer(dst);
    std::vector<Rgb> sum(columns.taps.size());
    std::vector<std::uint32_t> out(columns.taps.size());
    for (int j = first; j < end; ++j) {
        BlendRows(cache, rows.taps[static_cast<std::size_t>(j)], sum);
        for (std::size_t i = 0; i < sum.size(); ++i)
            out[i] = (Channel(sum[i].r) << 16) | (Channel(sum[i].g) << 8) | Channel(sum[i].b);
        writer.Write(static_cast<int>(columns.firstDest), static_cast<int>(rows.firstDest + j),
                     columns.size(), out.data());
    }
}

// A large source is read in bands of destination rows on several threads: the work is
// mostly reading the source, more than one thread's share of the memory bandwidth. Each
// destination row is computed as on one thread, so the result does not change.
constexpr long long kBandedPixels = 1LL << 20;
constexpr int kMostBands = 4;

int BandsFor(const Block& from, int rows) {
    if (from.width * from.height < kBandedPixels)
        return 1;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(1, std::min({kMostBands, rows, cores}));
}

} // namespace

void Resample(const Surface& src, const Block& from, const Surface& dst, const Block& to,
              bool area) {
    const AxisMap columns =
        BuildAxis(from.x, from.width, to.x, to.width, src.width, dst.width, area);
    const AxisMap rows =
        BuildAxis(from.y, from.height, to.y, to.height, src.height, dst.height, area);
    if (columns.size() == 0 || rows.size() == 0)
        return;
    const int bands = BandsFor(from, rows.size());
    const auto band = [&](int b) {
        ResampleRows(src, dst, columns, rows, rows.size() * b / bands,
                     rows.size() * (b + 1) / bands);
    };
    std::vector<std::thread> helpers;
    for (int b = 1; b < bands; ++b) {
        try {
            helpers.emplace_back(band, b);
        } catch (const std::system_error&) {
            band(b); // no thread to spare: this one does the band
        }
    }
    band(0);
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace platform::gdi

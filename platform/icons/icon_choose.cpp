/*
 * Ranks the images of an icon group by size, format and depth and picks the lowest rank.
 * PickIconImage keeps the bytes and the probed facts of the usable images in two lists with
 * matching positions, so the index from ChooseIconImage serves both.
 */
#include "platform/icons/icon_choose.h"

#include <algorithm>
#include <tuple>

namespace platform::icon {

namespace {

constexpr int kStandardSide = 32;
constexpr int kLargestPreferred = 48;

// Smaller is better.
std::tuple<int, long, bool, int> Rank(const IconImageInfo& image) {
    const long area = static_cast<long>(image.width) * image.height;
    int sizeClass = 2;
    long sizeRank = area;
    if (image.width == kStandardSide && image.height == kStandardSide) {
        sizeClass = 0;
        sizeRank = 0;
    } else if (std::max(image.width, image.height) <= kLargestPreferred) {
        sizeClass = 1;
        sizeRank = -area;
    }
    // Compared left to right: 48 x 48 gives {1, -2304, ...} and beats 16 x 16 with {1, -256, ...},
    // while 64 x 64 gives {2, 4096, ...} and loses to both.
    return {sizeClass, sizeRank, image.png, -image.bits};
}

} // namespace

std::size_t ChooseIconImage(std::span<const IconImageInfo> images) {
    std::size_t best = images.size();
    for (std::size_t i = 0; i < images.size(); ++i)
        if (best == images.size() || Rank(images[i]) < Rank(images[best]))
            best = i;
    return best;
}

bool PickIconImage(const std::vector<checked::Bytes>& images, checked::Bytes* image,
                   IconImageInfo* info) {
    std::vector<checked::Bytes> probed;
    std::vector<IconImageInfo> infos;
    for (const checked::Bytes& candidate : images) {
        IconImageInfo probe;
        if (ProbeIconImage(candidate, &probe)) {
            probed.push_back(candidate);
            infos.push_back(probe);
        }
    }
    const std::size_t best = ChooseIconImage(infos);
    if (best == infos.size())
        return false;
    *image = probed[best];
    *info = infos[best];
    return true;
}

} // namespace platform::icon

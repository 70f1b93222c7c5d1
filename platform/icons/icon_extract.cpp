/*
 * Answers ExtractIconA by reading the file, trying it as an icon file and then as an executable.
 * Both routes end in Answer, which separates a request for the count, a file without icons and a
 * single icon. For a single icon MakeIcon picks the best image, decodes it, scales it if needed
 * and creates the handle.
 */
#include "platform/win_shell.h"

#include "platform/icon_resource.h"
#include "platform/icons/icon_choose.h"
#include "platform/icons/icon_file_read.h"
#include "platform/icons/icon_ico_file.h"
#include "platform/icons/icon_image_decode.h"
#include "platform/icons/icon_pe_resources.h"
#include "platform/icons/icon_scale.h"

namespace {

using platform::checked::Bytes;

// 64 MiB; a longer file is answered as if it were no icon file.
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
constexpr UINT kCountRequest = static_cast<UINT>(-1);

HICON NoIcons() {
    return reinterpret_cast<HICON>(std::uintptr_t{1});
}

HICON Count(std::size_t count) {
    return reinterpret_cast<HICON>(static_cast<std::uintptr_t>(count));
}

// A count of 1 and NoIcons are the same handle value, so a result has meaning only together with
// the index asked for.
HICON NotIconFile(UINT index) {
    return index == kCountRequest ? Count(0) : NoIcons();
}

HICON MakeIcon(const std::vector<Bytes>& images) {
    Bytes image;
    platform::icon::IconImageInfo info;
    platform::icon::IconPixels pixels;
    if (!platform::icon::PickIconImage(images, &image, &info) ||
        !platform::icon::DecodeIconImage(image, info, &pixels))
        return nullptr;
    if (pixels.width != platform::icon::kIconSize || pixels.height != platform::icon::kIconSize)
        pixels = platform::icon::ScaleIcon(pixels, platform::icon::kIconSize);
    return platform::CreateIconFromPixels(pixels.width, pixels.height, pixels.argb.data());
}

// The answer for a file of count icons; icon index is made from the images extract(index) gives.
template <typename Extract> HICON Answer(std::size_t count, UINT index, Extract extract) {
    // Tested first, so that a count of zero is returned as 0 and not as NoIcons.
    if (index == kCountRequest)
        return Count(count);
    if (count == 0)
        return NoIcons();
    return index < count ? MakeIcon(extract(index)) : nullptr;
}

} // namespace

HICON ExtractIconA(HINSTANCE, LPCSTR file, UINT index) {
    std::shared_ptr<const std::vector<std::uint8_t>> contents;
    if (!file || !platform::ReadWholeFile(file, kMaxFileBytes, &contents))
        return NotIconFile(index);
    const Bytes bytes(*contents);
    std::vector<Bytes> images;
    // The images of an icon file are variants of one icon: a file with three usable images still
    // counts as 1, and only index 0 yields it.
    if (platform::icon::ParseIcoFile(bytes, &images))
        return Answer(images.empty() ? 0 : 1, index, [&](std::size_t) { return images; });
    platform::icon::PeIconGroups groups;
    if (platform::icon::ParsePeIconGroups(bytes, &groups))
        return Answer(groups.count, index,
                      [&](std::size_t i) { return platform::icon::PeGroupImages(groups, i); });
    return NotIconFile(index);
}

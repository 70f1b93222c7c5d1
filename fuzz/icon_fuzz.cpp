// The icon readers on arbitrary bytes: as an icon file or a PE file, the choice of each
// group's image and the DIB decoder (PNG images are Qt's to decode), and as one DIB image.
#include "platform/icons/icon_choose.h"
#include "platform/icons/icon_dib_decode.h"
#include "platform/icons/icon_ico_file.h"
#include "platform/icons/icon_pe_resources.h"

using namespace platform::icon;
using platform::checked::Bytes;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes bytes(data, size);
    std::vector<std::vector<Bytes>> groups(1);
    PeIconGroups pe;
    if (!ParseIcoFile(bytes, &groups[0]) && ParsePeIconGroups(bytes, &pe))
        for (std::size_t i = 0; i < pe.count; ++i)
            groups.push_back(PeGroupImages(pe, i));
    Bytes image;
    IconImageInfo info;
    IconPixels pixels;
    for (const std::vector<Bytes>& images : groups)
        if (PickIconImage(images, &image, &info) && !info.png)
            DecodeDibIcon(image, &pixels);
    DecodeDibIcon(bytes, &pixels);
    return 0;
}

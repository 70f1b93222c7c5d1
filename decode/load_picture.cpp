#include "decode/load_picture.h"

#include "catalog/file_entry.h"
#include "catalog/file_kind.h"
#include "decode/background_decode.h"
#include "decode/display_surface.h"
#include "decode/kind_loaders.h"
#include "decode/load_failure.h"
#include "decode/surface_bitmap.h"
#include "decode/surface_painting.h"

namespace {

// A file that cannot be opened counts as what the scan found it to be.
std::int32_t IdentifyAfresh(FileEntry& entry) {
    std::int32_t kind = SniffKind(entry.Name);
    entry.Kind = kind == KindDirectory ? entry.EntryClass : kind;
    return entry.Kind;
}

// A reader that refused its file leaves no picture (0 x 0): no caller may then take the
// surface for this entry's picture.
bool SurfaceHoldsPicture() {
    return Surface.bitmap && Surface.header.biWidth != 0 && Surface.header.biHeight != 0;
}

} // namespace

bool LoadPicture(std::int32_t index, bool displayNow) {
    ReportFlag = displayNow;
    StopDecode();
    ForgetLoadFailure();
    if (index < 0 || index >= Table.Count) {
        PaintEmptyPane();
        return false;
    }
    FileEntry& entry = Table.storage[index];
    const KindLoader* loader = LoaderOf(IdentifyAfresh(entry));
    if (!loader)
        return false;
    loader->load(entry.Name, displayNow);
    return loader->holdsPicture && SurfaceHoldsPicture();
}

bool LoadPictureToCopy(std::int32_t index) {
    StopDecode(); // the decoder may still be writing into the bitmap emptied here
    ClearSurface();
    LoadPicture(index, false);
    return SurfaceHoldsPicture();
}

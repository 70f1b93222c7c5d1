#include "decode/load_picture.h"

#include "catalog/file_entry.h"
#include "catalog/file_kind.h"
#include "decode/decode_apart.h"
#include "decode/jpeg/background_decode.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/kind_loaders.h"
#include "decode/load_failure.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_bitmap.h"
#include "decode/surface/surface_painting.h"

namespace {

// The picture of the last LoadDecodedPicture while it is held out of the surface.
DecodedPicture held;

// The picture replaces the held one, as it would replace the surface's; the reload after a
// restart skips the picture that failed, leaving the surface empty.
bool HoldDecoded(const char* path, DecodedPicture& decoded) {
    if (SkippedAfterRestart(path)) {
        SettleHeldPicture();
        LeaveNoJpegPicture();
        if (ReportFlag)
            PaintEmptyPane();
        return false;
    }
    DiscardDecodedPicture(held);
    held = decoded;
    decoded = DecodedPicture{};
    return true;
}

// A reader that leaves no picture (a file it refuses, one that cannot be opened) answers
// false, so that no caller takes an empty surface for the entry's picture.
bool Load(std::int32_t index, bool displayNow, DecodedPicture* decoded) {
    ReportFlag = displayNow;
    StopDecode();
    ForgetLoadFailure();
    if (index < 0 || index >= Table.Count) {
        SettleHeldPicture();
        PaintEmptyPane();
        return false;
    }
    FileEntry& entry = Table.storage[index];
    const std::int32_t kind = IdentifyEntry(entry);
    if (decoded && decoded->bitmap && decoded->kind == kind)
        return HoldDecoded(entry.FoundName, *decoded);
    SettleHeldPicture();
    const KindLoader* loader = LoaderOf(kind);
    if (!loader)
        return false;
    loader->load(entry.FoundName, displayNow);
    return loader->holdsPicture && SurfaceHoldsPicture();
}

// A decoded picture that the load did not take is let go, also when a fatal library error
// abandons the load.
struct DiscardUntaken {
    DecodedPicture& decoded;
    ~DiscardUntaken() { DiscardDecodedPicture(decoded); }
};

} // namespace

// A file that cannot be opened counts as what the scan found it to be.
std::int32_t IdentifyEntry(FileEntry& entry) {
    std::int32_t kind = SniffKind(entry.FoundName);
    entry.Kind = kind == KindDirectory ? entry.EntryClass : kind;
    return entry.Kind;
}

bool LoadPicture(std::int32_t index, bool displayNow) {
    return Load(index, displayNow, nullptr);
}

bool LoadDecodedPicture(std::int32_t index, DecodedPicture& decoded) {
    const DiscardUntaken guard{decoded};
    return Load(index, false, &decoded);
}

bool LoadDecodedPictureNow(std::int32_t index, DecodedPicture& decoded) {
    const DiscardUntaken guard{decoded};
    Load(index, true, &decoded);
    if (!held.bitmap)
        return false;
    InstallDecodedPicture(held);
    return true;
}

const DecodedPicture* HeldPicture() {
    return held.bitmap ? &held : nullptr;
}

// A picture decoded reduced is not the file's picture to show: the surface is emptied instead.
void SettleHeldPicture() {
    if (!held.bitmap)
        return;
    const SIZE natural = NaturalSize(held);
    if (natural.cx == held.width && natural.cy == held.height) {
        InstallDecodedPicture(held);
        return;
    }
    DiscardDecodedPicture(held);
    ClearSurface();
}

bool LoadPictureToCopy(std::int32_t index) {
    StopDecode(); // the decoder may still be writing into the bitmap emptied here
    ClearSurface();
    LoadPicture(index, false);
    return SurfaceHoldsPicture();
}

#include "decode/load_picture.h"

#include "catalog/file_entry.h"
#include "catalog/file_kind.h"
#include "decode/background_decode.h"
#include "decode/display_surface.h"
#include "decode/icon_painting.h"
#include "decode/readers.h"
#include "decode/surface_painting.h"
#include "state/shell_state.h"

namespace {

void ShowNothing(const char*, bool) {
    PaintEmptyPane();
}
void ShowIcons(const char* path, bool) {
    PaintIcons(path);
}
void LoadPcx(const char* path, bool) {
    ReadPcx(path);
}

void LoadJpeg(const char* path, bool displayNow) {
    if (displayNow)
        StartJpegDecode(path);
    else
        DecodeJpeg(path);
}

void LoadTarga(const char* path, bool displayNow) {
    ConvertToJpeg(path, KindTarga);
    LoadJpeg(Shell.TempJpegPath, displayNow);
}

void LoadPpm(const char* path, bool displayNow) {
    ConvertToJpeg(path, KindPpm);
    LoadJpeg(Shell.TempJpegPath, displayNow);
}

struct KindLoader {
    std::int32_t kind;
    void (*load)(const char* path, bool displayNow);
    bool holdsPicture; // LoadPicture's answer
};

// Kind 10 and unknown values have no row: nothing is loaded, and the answer is false so that
// no caller takes the surface for this entry's picture.
constexpr KindLoader kLoaders[] = {
    {KindUnknown, ShowNothing, false}, {KindDirectory, ShowNothing, false},
    {KindParent, ShowNothing, false},  {KindIcons, ShowIcons, false},
    {KindJpeg, LoadJpeg, true},        {KindPcx, LoadPcx, false},
    {KindGif, ReadGif, true},          {KindBmp, ReadBmp, true},
    {KindTarga, LoadTarga, false},     {KindPpm, LoadPpm, false},
};

const KindLoader* LoaderOf(std::int32_t kind) {
    for (const KindLoader& loader : kLoaders)
        if (loader.kind == kind)
            return &loader;
    return nullptr;
}

// A file that cannot be opened counts as what the scan found it to be.
std::int32_t IdentifyAfresh(FileEntry& entry) {
    std::int32_t kind = SniffKind(entry.Name);
    entry.Kind = kind == KindDirectory ? entry.EntryClass : kind;
    return entry.Kind;
}

} // namespace

bool LoadPicture(std::int32_t index, bool displayNow) {
    ReportFlag = displayNow;
    StopDecode();
    if (index < 0 || index >= Table.Count) {
        PaintEmptyPane();
        return false;
    }
    FileEntry& entry = Table.storage[index];
    const KindLoader* loader = LoaderOf(IdentifyAfresh(entry));
    if (!loader)
        return false;
    loader->load(entry.Name, displayNow);
    return loader->holdsPicture;
}

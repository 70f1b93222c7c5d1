#include "decode/kind_loaders.h"

#include "catalog/file_kind.h"
#include "decode/as_recorded.h"
#include "decode/bmp/bmp_reader.h"
#include "decode/conversion/jpeg_conversion.h"
#include "decode/gif/gif_reader.h"
#include "decode/heif/heif_reader.h"
#include "decode/icons/icon_painting.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/jpeg/jpeg_errors.h"
#include "decode/jxl/jxl_reader.h"
#include "decode/load_failure.h"
#include "decode/pcx/pcx_reader.h"
#include "decode/png/png_reader.h"
#include "decode/reader_errors.h"
#include "decode/reader_messages.h"
#include "decode/row_sink.h"
#include "decode/surface/surface_painting.h"
#include "decode/tiff/tiff_reader.h"
#include "decode/webp/webp_reader.h"
#include "state/box_hold.h"
#include "state/shell_state.h"

#include <iterator>

namespace {

void ShowNothing(const char*, bool) {
    PaintEmptyPane();
}
void ShowIcons(const char* path, bool) {
    PaintIcons(path);
}
// A reader on the file, into the surface. A file it refuses, or that cannot be opened, leaves
// no picture; the reason is noted, for a picture not whole as well. tell says what the result
// has to say in a box of its own, then the messages it raised are told, before the pane shows
// what the read left.
void LoadRead(const char* path, bool displayNow, PictureReader reader,
              void (*tell)(const ReadResult&) = nullptr) {
    RowSink sink(displayNow);
    ByteSource file;
    ReadResult result;
    if (file.Open(path))
        result = reader(file, sink);
    else
        result.reason = "the file cannot be opened";
    if (tell)
        tell(result);
    if (!result.reason.empty())
        NoteLoadFailure(result.reason);
    TellReaderMessages(result.messages);
    if (result.HoldsPicture()) {
        ShowSurfaceAsRecorded(result.orientation, result.colourProfile, displayNow);
        sink.Show();
    } else {
        sink.ShowNothing();
    }
}

// A reader's load into the surface and nothing else.
template <PictureReader reader> void LoadWith(const char* path, bool displayNow) {
    LoadRead(path, displayNow, reader);
}

// The row of a kind whose load is its reader into the surface, which the thumbnail workers
// may run apart too.
template <PictureReader reader> constexpr KindLoader ReadApart(std::int32_t kind) {
    return {kind, LoadWith<reader>, true, reader};
}

// Its messages come once the pane shows what the read left.
void LoadGif(const char* path, bool displayNow) {
    LoadRead(path, displayNow, ReadGif);
    ShowPendingLibraryMessage();
}

// The box that stops a PCX read, for any load but while boxes are held back.
void TellPcxError(const ReadResult& result) {
    if (result.messageCode != 0 && !BoxesHeldBack)
        MessageBoxA(Shell.MainWindow, ReaderMessageText(result.messageCode), "ERROR!",
                    MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
}

// Always drawn into the view pane, whatever the caller.
void LoadPcx(const char* path, bool) {
    LoadRead(path, true, ReadPcx, TellPcxError);
}

// A conversion that left no JPEG stream shows no picture, never the previous one's. Its
// message comes once the pane shows what the load leaves.
void LoadConverted(const char* path, std::int32_t kind, bool displayNow) {
    if (ConvertToJpeg(path, kind))
        ReadJpeg(Shell.TempJpegPath, displayNow);
    else
        RowSink(displayNow).ShowNothing();
    ShowPendingLibraryMessage();
}

void LoadTarga(const char* path, bool displayNow) {
    LoadConverted(path, KindTarga, displayNow);
}

void LoadPpm(const char* path, bool displayNow) {
    LoadConverted(path, KindPpm, displayNow);
}

// One row per kind, in FileKind order. Kind 10 has no loader: nothing is loaded, and the
// answer is false so that no caller takes the surface for this entry's picture.
constexpr KindLoader kLoaders[] = {
    {KindUnknown, ShowNothing, false}, {KindDirectory, ShowNothing, false},
    {KindParent, ShowNothing, false},  {KindIcons, ShowIcons, false},
    {KindJpeg, ReadJpeg, true},        {KindPcx, LoadPcx, false},
    {KindGif, LoadGif, true},          {KindBmp, LoadWith<ReadBmp>, true},
    {KindTarga, LoadTarga, false},     {KindPpm, LoadPpm, false},
    {KindNoReader, nullptr, false},    ReadApart<ReadPng>(KindPng),
    ReadApart<ReadWebp>(KindWebp),     ReadApart<ReadTiff>(KindTiff),
    ReadApart<ReadHeif>(KindHeif),     ReadApart<ReadJxl>(KindJxl),
};

constexpr bool InKindOrder() {
    for (std::size_t i = 0; i < std::size(kLoaders); ++i)
        if (kLoaders[i].kind != static_cast<std::int32_t>(i))
            return false;
    return std::size(kLoaders) == KindJxl + 1;
}
static_assert(InKindOrder(), "one row for each kind, in FileKind order");

} // namespace

const KindLoader* LoaderOf(std::int32_t kind) {
    if (kind < 0 || kind >= static_cast<std::int32_t>(std::size(kLoaders)) || !kLoaders[kind].load)
        return nullptr;
    return &kLoaders[kind];
}

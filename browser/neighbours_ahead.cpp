#include "browser/neighbours_ahead.h"

#include "browser/neighbour_decoder.h"
#include "catalog/exact_entry.h"
#include "catalog/file_entry.h"
#include "decode/jpeg/decode_control.h"
#include "decode/jpeg/jpeg_options.h"
#include "decode/surface/load_scale.h"
#include "state/browsing_state.h"
#include "state/options.h"
#include "state/shell_state.h"
#include "state/view_drawing.h"

#include <memory>
#include <vector>

namespace {

std::unique_ptr<NeighbourDecoder> decoder;
std::uint32_t decoderScan = 0; // Table.Scans when the decoder's jobs were made
bool startPending = false;

// A palette display's view decode quantises: its pictures differ from a true-colour decode's.
bool Wanted() {
    return Opts.DecodeNeighbours && GetDeviceCaps(ViewContext(), BITSPIXEL) != 8;
}

// The pane's picture: fitted to the pane (device pixels) with FitLarge, else whole; the
// view's JPEG quality. The settings' quality is part of the job, so that a change of it
// drops what was decoded before.
NeighbourJob JobFor(std::int32_t index) {
    NeighbourJob job;
    const FileEntry& entry = Table.storage[index];
    WIN32_FIND_DATAA found;
    if (entry.EntryClass != ClassFile || !FindExactEntry(entry.FoundName, &found))
        return job;
    job.index = index;
    job.name = entry.FoundName;
    job.size = (std::uint64_t{found.nFileSizeHigh} << 32) | found.nFileSizeLow;
    job.time = found.ftLastWriteTime;
    job.shape = ViewJpegShape(Opts.FitLarge ? PaneInPicturePixels() : PictureSize{0, 0});
    return job;
}

// The files of the entries before and after index, the next first.
std::vector<NeighbourJob> NeighbourJobs(std::int32_t index) {
    std::vector<NeighbourJob> jobs;
    for (const std::int32_t neighbour : {index + 1, index - 1})
        if (neighbour >= 0 && neighbour < Table.Count)
            if (NeighbourJob job = JobFor(neighbour); job.index >= 0)
                jobs.push_back(std::move(job));
    return jobs;
}

// The decoder of this scan's entries: one made for an earlier scan is dropped.
NeighbourDecoder& Decoder() {
    if (decoder && decoderScan != Table.Scans)
        decoder.reset();
    if (!decoder) {
        decoder = std::make_unique<NeighbourDecoder>();
        decoderScan = Table.Scans;
    }
    return *decoder;
}

void StopTimer() {
    if (startPending)
        KillTimer(Shell.ViewPane, kNeighbourTimer);
    startPending = false;
}

void StartNeighbours() {
    StopTimer();
    if (Wanted() && !Browse.ThumbMode)
        Decoder().Want(NeighbourJobs(Table.CurrentIndex));
}

} // namespace

DecodedPicture TakeNeighbour(std::int32_t index) {
    StopTimer();
    if (!Wanted() || index < 0 || index >= Table.Count) {
        DropNeighbours();
        return {};
    }
    NeighbourDecoder& ahead = Decoder();
    const DecodedPicture picture = ahead.Take(JobFor(index));
    ahead.Keep(NeighbourJobs(index));
    return picture;
}

void DecodeNeighboursOnceShown() {
    if (!Wanted()) {
        DropNeighbours();
        return;
    }
    if (DecodeControl != Running) {
        StartNeighbours();
        return;
    }
    startPending = SetTimer(Shell.ViewPane, kNeighbourTimer, 10, nullptr) != 0;
}

void NeighbourTimerTick() {
    if (DecodeControl != Running)
        StartNeighbours();
}

bool NeighboursSettled() {
    return !startPending && (!decoder || decoder->Idle());
}

void DropNeighbours() {
    StopTimer();
    decoder.reset();
}

#include "thumbs/thumb_update.h"

#include "catalog/directory_watcher.h"
#include "catalog/file_entry.h"
#include "decode/surface/surface_painting.h"
#include "thumbs/thumb_loads.h"
#include "thumbs/thumb_lookup.h"
#include "thumbs/thumb_writer.h"

#include <cstring>
#include <vector>

namespace {

// The cache file itself is never a picture, and is being written; a file whose name differs
// from it only in case is the user's own.
bool IsThumbFile(const FileEntry& entry) {
    return entry.EntryClass == ClassFile && std::strcmp(entry.FoundName, kThumbFileName) == 0;
}

// In table order, every entry but the cache file, less those with one of the first known
// names of ThumbNames.
std::vector<std::int32_t> EntriesToLoad(std::int32_t known) {
    std::vector<std::int32_t> entries;
    for (std::int32_t i = 0; i < Table.Count; ++i) {
        const FileEntry& entry = Table.storage[i];
        if (!IsThumbFile(entry) && !ThumbNameKnown(entry.Name, known))
            entries.push_back(i);
    }
    return entries;
}

void RunPass(ThumbWriter& writer) {
    const std::vector<std::int32_t> entries = EntriesToLoad(writer.Known());
    ThumbLoads loads(entries);
    ThumbPixels pixels;
    for (std::int32_t i : entries) {
        if (!loads.Load(i))
            continue;
        loads.Capture(pixels);
        writer.Append(Table.storage[i].Name, pixels);
    }
}

} // namespace

void FullThumbUpdate() {
    const RescanHold hold;
    PaintEmptyPane();
    ThumbWriter writer;
    writer.Create();
    RunPass(writer);
}

void FastThumbUpdate() {
    const RescanHold hold;
    PaintEmptyPane();
    ThumbWriter writer;
    if (!writer.OpenForUpdate()) {
        FullThumbUpdate();
        return;
    }
    RunPass(writer);
}

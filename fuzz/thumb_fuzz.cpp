// Any bytes as a folder's "thumb" file: read by the grid's paint, then read and appended to
// by a fast thumbnail update (or rebuilt by the full one it falls back to), and read by the
// grid again.
#include "fuzz/picture_file.h"
#include "state/browsing_state.h"
#include "state/shell_state.h"
#include "thumbs/thumb_grid.h"
#include "thumbs/thumb_update.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzFolderFile("thumb", data, size);
    Browse.ThumbMode = true;
    PaintGrid();
    FastThumbUpdate();
    PaintGrid();
    return 0;
}

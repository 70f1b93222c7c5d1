// What loads a file of each kind: the other half of the kind table, whose signatures live
// with identification (catalog/file_kind_sniff.cpp). Both are keyed by FileKind, so sniffing
// stays usable without the readers, and each kind has one row in each.
#pragma once

#include "decode/picture_reader.h"

#include <cstdint>

struct KindLoader {
    std::int32_t kind;
    // Loads the file into the surface; draws into the view pane when displayNow is set.
    void (*load)(const char* path, bool displayNow);
    // LoadPicture's answer: the surface then holds this entry's picture.
    bool holdsPicture;
    // The reader the thumbnail workers may run on the file away from the surface, for a kind
    // whose load is that reader into the surface and nothing else; null for none.
    PictureReader apart = nullptr;
};

// The row of kind; null for KindNoReader and values outside FileKind, which load nothing.
const KindLoader* LoaderOf(std::int32_t kind);

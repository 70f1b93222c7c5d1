// The directory of an icon file (.ico): where each of its images lies.
#pragma once

#include "platform/checked_bytes.h"

#include <vector>

namespace platform::icon {

// False when file is not an icon file (reserved 0, type 1, the whole directory present).
// Otherwise images receives, in directory order, the bytes of each entry whose data lies
// inside the file; entries reaching outside it are left out.
bool ParseIcoFile(checked::Bytes file, std::vector<checked::Bytes>* images);

} // namespace platform::icon

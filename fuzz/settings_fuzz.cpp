// Any bytes as the settings file: read, written back (which keeps the file's other sections
// and lines as they are) and read again.
#include "fuzz/picture_file.h"
#include "state/settings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSettingsFile(data, size);
    LoadSettings();
    SaveSettings();
    LoadSettings();
    return 0;
}

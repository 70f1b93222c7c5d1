// The run-time's _splitpath: drive "x:", directory up to and including the last separator,
// base name, and extension from the last dot of the final name.
#include "platform/win_files.h"

#include <string_view>

namespace {

void CopyPart(std::string_view part, char* out, std::size_t size) {
    if (!out)
        return;
    std::size_t n = part.size() < size ? part.size() : size - 1;
    part.copy(out, n);
    out[n] = '\0';
}

} // namespace

void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext) {
    std::string_view rest = path ? path : "";
    std::string_view drivePart;
    if (rest.size() >= 2 && rest[1] == ':') {
        drivePart = rest.substr(0, 2);
        rest.remove_prefix(2);
    }
    std::size_t slash = rest.find_last_of("\\/");
    std::string_view dirPart = slash == std::string_view::npos ? "" : rest.substr(0, slash + 1);
    std::string_view name = rest.substr(dirPart.size());
    std::size_t dot = name.rfind('.');
    std::string_view extPart = dot == std::string_view::npos ? "" : name.substr(dot);
    CopyPart(drivePart, drive, _MAX_DRIVE);
    CopyPart(dirPart, dir, _MAX_DIR);
    CopyPart(name.substr(0, name.size() - extPart.size()), fname, _MAX_FNAME);
    CopyPart(extPart, ext, _MAX_EXT);
}

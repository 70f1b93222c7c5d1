// The text of a .trashinfo file and the names a file takes in a trash.
#pragma once

#include <ctime>
#include <string>

namespace platform {

// "[Trash Info]", Path= the path percent-encoded (every byte but letters, digits, "-._~" and
// "/"), DeletionDate= the local time as YYYY-MM-DDThh:mm:ss.
std::string TrashInfoText(const std::string& path, std::time_t deleted);

// The n-th name tried for a file in the trash: the name itself, then "photo.2.jpg",
// "photo.3.jpg"... (the number before the extension; a leading dot starts no extension).
std::string TrashName(const std::string& name, int n);

} // namespace platform

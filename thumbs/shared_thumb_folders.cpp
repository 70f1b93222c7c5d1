/*
 * Joins a sub-folder's name to the cache folder's path with a backslash.
 */
#include "thumbs/shared_thumb_folders.h"

#include "thumbs/shared_thumb_key.h"

bool SharedThumbSubfolder(const char* subfolder, std::string* path) {
    if (!SharedThumbFolder(path))
        return false;
    *path += '\\';
    *path += subfolder;
    return true;
}

#include "thumbs/shared_thumb_key.h"

#include "platform/host_files.h"

#include <nettle/md5.h>

namespace {

// What a path keeps as it is in the URIs the desktop's programs make of file names, so that
// they name the same thumbnails: letters, digits, the unreserved marks, the sub-delimiters
// but ";", and ":", "@" and "/".
bool KeptInUri(unsigned char c) {
    static constexpr std::string_view kMarks = "-._~!$&'()*+,=:@/";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kMarks.find(static_cast<char>(c)) != std::string_view::npos;
}

// Whether path lies in folder (host paths), at any depth.
bool Inside(const std::string& path, std::string folder) {
    if (folder.empty())
        return false;
    if (folder.back() != '/')
        folder += '/';
    return path.starts_with(folder);
}

} // namespace

std::string FileUri(std::string_view hostPath) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const char ch : hostPath) {
        const auto c = static_cast<unsigned char>(ch);
        if (KeptInUri(c)) {
            uri += ch;
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        }
    }
    return uri;
}

std::string SharedThumbName(std::string_view uri) {
    static constexpr char kHex[] = "0123456789abcdef";
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, uri.size(), reinterpret_cast<const std::uint8_t*>(uri.data()));
    std::uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&context, sizeof digest, digest);
    std::string name;
    for (const std::uint8_t byte : digest) {
        name += kHex[byte >> 4];
        name += kHex[byte & 0xF];
    }
    return name + ".png";
}

bool SharedThumbFolder(std::string* folder) {
    std::string cache;
    if (!platform::UserCacheFolder(&cache))
        return false;
    *folder = cache + (cache.back() == '\\' ? "" : "\\") + "thumbnails";
    return true;
}

bool SharedThumbKeyOf(const char* name, SharedThumbKey* key) {
    platform::HostFile file;
    std::string folder, cacheHost;
    if (!platform::FindHostFile(name, &file) || !SharedThumbFolder(&folder))
        return false;
    // A cache not made yet holds no file.
    if (!platform::HostPathOf(folder.c_str(), &cacheHost))
        cacheHost.clear();
    if (Inside(file.path, platform::TemporaryHostFolder()) || Inside(file.path, cacheHost))
        return false;
    key->uri = FileUri(file.path);
    key->name = SharedThumbName(key->uri);
    key->mtime = file.modified;
    key->size = file.size;
    return true;
}

#include "platform/profile/ini_storage.h"

#include "platform/files/file_read.h"
#include "platform/files/file_write.h"
#include "platform/files/replacement_file.h"

namespace platform {

IniFileState ReadIniFile(const std::string& host, std::string* text) {
    switch (ReadBoundedFile(host, kMaxIniFileSize, text)) {
    case FileReadState::Read:
        return IniFileState::Read;
    case FileReadState::Missing:
        return IniFileState::Missing;
    default:
        return IniFileState::Unusable;
    }
}

bool ReplaceIniFile(const std::string& host, const std::string& text) {
    ReplacementFile file(host, 0600);
    return file.Descriptor() >= 0 && WriteAll(file.Descriptor(), text) && file.Commit();
}

} // namespace platform

// The private profile functions: each call reads the file afresh, and each write replaces it.
#include "platform/win_profile.h"

#include "platform/files/path_copy_out.h"
#include "platform/files/replacement_leftovers.h"
#include "platform/profile/ini_document.h"
#include "platform/profile/ini_storage.h"
#include "platform/profile/profile_location.h"

#include <cstring>

namespace {

// The first use of a file in a process, normally the program's start-up, clears what
// writers killed half-way left beside it.
bool HostPathOf(LPCSTR file, bool create, std::string* host) {
    if (!platform::ProfileHostPath(file, create, host))
        return false;
    platform::RemoveStaleReplacements(*host);
    return true;
}

std::optional<std::string> ReadValue(LPCSTR section, LPCSTR key, LPCSTR file) {
    std::string host, text;
    if (!section || !key || !HostPathOf(file, false, &host) ||
        platform::ReadIniFile(host, &text) != platform::IniFileState::Read)
        return std::nullopt;
    return platform::IniDocument(text).Get(section, key);
}

bool HasLineBreak(LPCSTR text) {
    return text && std::strpbrk(text, "\r\n") != nullptr;
}

// Text that would read back as another line, section or key is refused.
bool IsWritable(LPCSTR section, LPCSTR key, LPCSTR value) {
    // A null key or value passes, since it asks for erasing. A ']' in the section name would end
    // the header early when read back.
    if (!section || HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) ||
        std::strchr(section, ']') != nullptr)
        return false;
    // The key "a=b" with the value "c" would be written as "a=b=c" and read back as key "a" with
    // value "b=c".
    return !key || (key[0] != '\0' && key[0] != ';' && key[0] != '[' && !std::strchr(key, '='));
}

} // namespace

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR file) {
    std::optional<std::string> value = ReadValue(section, key, file);
    if (!value)
        return static_cast<UINT>(defaultValue);
    // Leading blanks are gone already; the digits wrap around like the platform's unsigned
    // arithmetic instead of overflowing.
    UINT number = 0;
    // Stops at the first character that is no digit: "42px" gives 42, while "-5" and an empty
    // value give 0, not the default.
    for (char c : *value) {
        if (c < '0' || c > '9')
            break;
        number = number * 10 + static_cast<UINT>(c - '0');
    }
    return number;
}

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                               DWORD size, LPCSTR file) {
    if (!buffer || size == 0)
        return 0;
    std::optional<std::string> value = ReadValue(section, key, file);
    std::string text = value ? *value : (defaultValue ? defaultValue : "");
    platform::CopyPathOut(text, size, buffer);
    // Counts what reached the buffer, which may be less than the whole value.
    return static_cast<DWORD>(std::strlen(buffer));
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
    std::string host, text;
    if (!IsWritable(section, key, value) || !HostPathOf(file, true, &host) ||
        platform::ReadIniFile(host, &text) == platform::IniFileState::Unusable)
        return FALSE;
    platform::IniDocument document(text);
    if (!key)
        document.EraseSection(section);
    else if (!value)
        document.EraseKey(section, key);
    else
        document.Set(section, key, value);
    return platform::ReplaceIniFile(host, document.Text());
}

// Private profile (INI) files. A bare file name such as "ruvimo.ini" lives in the Windows
// directory: $RUVIMO_WINDIR, else $XDG_CONFIG_HOME/ruvimo (~/.config/ruvimo), created when
// first written. A name with a directory is a program path. Section and key names match
// without regard to case. Files larger than 1 MiB are not read, and not rewritten.
#pragma once

#include "platform/win_types.h"

// The value's leading decimal digits (after blanks); 0 when it has none, the default when the
// key or file is missing.
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR file);

// Copies the value (or the default when the key or file is missing), cut to size - 1
// characters and terminated; returns the number of characters copied.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                               DWORD size, LPCSTR file);

// Sets a key, creating the file and the section as needed; a null value deletes the key, a
// null key the whole section. The file is replaced atomically, so a failed write leaves it as
// it was. Names and values holding line breaks (or a key holding '=') are refused.
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);

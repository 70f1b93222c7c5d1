// One record per entry of the browsed directory, and the table that holds them.
#pragma once

#include "platform/win32.h"

#include <cstdint>

struct FileEntry {
    FILETIME WriteTime;      // last write, UTC
    std::int32_t Kind;       // FileKind
    std::int32_t EntryClass; // 0 plain file, 1 directory, 2 parent entry
    std::uint32_t Attributes;
    std::uint32_t Size; // low 32 bits of the size
    char Name[260];     // as found, A-Z lower-cased
    // As the directory spells it: whatever reads, opens, deletes or renames the entry's file
    // names this very file, never another one that differs from it only in case.
    char FoundName[260];
    char Ext[7]; // from the last dot, case kept, at most 6 characters
    std::uint8_t Shown;
    std::uint8_t Marked;
    std::int32_t PicWidth;
    std::int32_t PicHeight;
    HWND PicWindow;
    HBITMAP PicBitmap;
    HDC PicDC;
    HGDIOBJ PicOldBitmap;
};

enum EntryClassCode : std::int32_t { ClassFile = 0, ClassDirectory = 1, ClassParent = 2 };

inline constexpr int kEntryCapacity = 8192;

struct EntryTable {
    FileEntry* storage = nullptr; // kEntryCapacity records, owned by the main window
    std::int32_t Count = 0;
    std::int32_t CurrentIndex = 0;
    char ReselectName[256] = {};
    // The last scan found more entries than the storage holds and listed only the first
    // kEntryCapacity of them.
    bool Truncated = false;
    // Counts the scans: what was read from the entries of an earlier scan (the pictures decoded
    // ahead) is known stale when it differs.
    std::uint32_t Scans = 0;
};

extern EntryTable Table;

// Threads, waits, change notifications, time and string comparison.
#pragma once

#include "platform/win_types.h"

#define INFINITE 0xFFFFFFFFu
#define WAIT_OBJECT_0 0u
#define WAIT_TIMEOUT 258u
#define WAIT_FAILED 0xFFFFFFFFu

// Change-notification filter bits (the values are fixed: programs combine them into numbers).
#define FILE_NOTIFY_CHANGE_FILE_NAME 0x01u
#define FILE_NOTIFY_CHANGE_DIR_NAME 0x02u
#define FILE_NOTIFY_CHANGE_SIZE 0x08u
#define FILE_NOTIFY_CHANGE_LAST_WRITE 0x10u

struct SECURITY_ATTRIBUTES;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;
using LPTHREAD_START_ROUTINE = DWORD(WINAPI*)(LPVOID);

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;     // 1 = January
    WORD wDayOfWeek; // 0 = Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

// Starts routine(param) on a new thread at once; its result is not kept. Security and stack size
// are not used; flags must be 0. Returns NULL when no thread can be started.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES security, std::size_t stackSize,
                    LPTHREAD_START_ROUTINE routine, LPVOID param, DWORD flags, DWORD* threadId);
DWORD GetCurrentThreadId();
// The processors this process may run on (its affinity, which taskset or a container may
// narrow below the machine's), at least 1. There is one group: group must be
// ALL_PROCESSOR_GROUPS or 0.
inline constexpr WORD ALL_PROCESSOR_GROUPS = 0xFFFF;
DWORD GetActiveProcessorCount(WORD group);

// Thread and change-notification handles. Closing a thread's handle does not stop it; closing
// a notification wakes its waiters.
BOOL CloseHandle(HANDLE object);
// WAIT_OBJECT_0 when the object is signalled (a thread that has ended, a notification that saw a
// change), WAIT_TIMEOUT after timeoutMs (INFINITE waits without end), WAIT_FAILED for a handle
// that is not open. INVALID_HANDLE_VALUE stands for the process itself, which is never
// signalled while it runs.
DWORD WaitForSingleObject(HANDLE object, DWORD timeoutMs);

// A notification on a directory, and with watchSubtree on its subdirectories (up to a bound,
// see system/inotify_tree.h), for the changes named by filter. INVALID_HANDLE_VALUE when the
// directory cannot be watched.
HANDLE FindFirstChangeNotificationA(LPCSTR path, BOOL watchSubtree, DWORD filter);
// Re-arms a signalled notification. Changes made after the wait returned stay pending.
BOOL FindNextChangeNotification(HANDLE notification);
BOOL FindCloseChangeNotification(HANDLE notification);

// Milliseconds since the system started; wraps at 2^32 (about 49.7 days).
DWORD GetTickCount();

// The handle of the program module (name NULL); other modules are not known.
HMODULE GetModuleHandleA(LPCSTR name);

// File times count 100 ns since 1601-01-01. Local time uses the host's time zone as it was at
// that instant. Both fail for times at or beyond 2^63.
BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local);
BOOL FileTimeToSystemTime(const FILETIME* time, SYSTEMTIME* fields);
// -1, 0 or 1 as first is earlier than, equal to or later than second.
LONG CompareFileTime(const FILETIME* first, const FILETIME* second);

// Compares ignoring the case of ASCII letters; other bytes compare by their unsigned value.
// Returns -1, 0 or 1.
int lstrcmpiA(LPCSTR first, LPCSTR second);

/*
 * Remembers one rejected picture in a static buffer that outlives the exception. AbandonJpegDecode
 * fills it before throwing, and the next SkippedAfterRestart compares its path with it and empties
 * it.
 */
#include "decode/jpeg/jpeg_restart.h"

#include "decode/jpeg/jpeg_decoder.h"
#include "decode/jpeg/jpeg_errors.h"
#include "platform/win32.h"
#include "state/restart_request.h"

#include <cstdio>
#include <cstring>

namespace {

// The current directory and the path, so that a relative name in another folder differs.
char failedPicture[2 * MAX_PATH + 2];

// Directory C:\Pics and path a.jpg give C:\Pics|a.jpg; a bar cannot occur in a Windows file name.
void KeyOf(const char* path, char (&key)[sizeof failedPicture]) {
    char directory[MAX_PATH];
    if (!GetCurrentDirectoryA(sizeof directory, directory))
        directory[0] = '\0';
    std::snprintf(key, sizeof key, "%s|%s", directory, path);
}

} // namespace

void AbandonJpegDecode(const char* path) {
    ReleaseJpegDecode();
    KeyOf(path, failedPicture);
    ShowPendingLibraryMessage();
    throw RestartRequest();
}

bool SkippedAfterRestart(const char* path) {
    if (failedPicture[0] == '\0')
        return false;
    char key[sizeof failedPicture];
    KeyOf(path, key);
    const bool skipped = std::strcmp(key, failedPicture) == 0;
    // Forgotten on a mismatch too, so a skip happens once at most.
    ForgetAbandonedJpeg();
    return skipped;
}

void ForgetAbandonedJpeg() {
    failedPicture[0] = '\0';
}

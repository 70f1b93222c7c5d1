// The end of a decode that a fatal library error abandoned on the interface thread, and the
// guard that keeps the restart's reload from failing on the same picture again.
#pragma once

#include "state/restart_request.h"

// Releases the decoder and its file, shows the held message and throws RestartRequest. The
// picture is remembered, so that the first decode after the restart skips it.
[[noreturn]] void AbandonJpegDecode(const char* path);

// Whether path is the remembered picture: the reload that follows the restart then shows no
// picture, and the user's next choice of the entry loads it again. Every decode forgets it.
bool SkippedAfterRestart(const char* path);

// Lets go of the remembered picture.
void ForgetAbandonedJpeg();

// Runs load(), for a pass over many pictures that goes on past one the decoder rejects: a
// fatal error inside it answers false instead of leaving through the restart, and the
// picture is not skipped afterwards, since no restart's reload follows.
template <typename Load> bool LoadWithoutRestart(Load load) {
    try {
        return load();
    } catch (const RestartRequest&) {
        ForgetAbandonedJpeg();
        return false;
    }
}

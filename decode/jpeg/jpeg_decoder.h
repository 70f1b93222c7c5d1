// The view's decoder: the one session that the view pane, the picture windows, the slideshow
// and the thumbnail update decode with into the display surface, on the interface thread and
// its background thread (never both at once); the synchronous path; and the guard that keeps
// the restart after a fatal error from failing on the same picture again.
#pragma once

#include "decode/jpeg/jpeg_decode_apart.h"
#include "decode/jpeg/jpeg_session.h"
#include "state/restart_request.h"

extern JpegSession Jpeg;

// The JPEG reader as the kind table calls it. displayNow: StartJpegDecode, which decodes in
// the background while it draws; otherwise DecodeJpeg.
void ReadJpeg(const char* path, bool displayNow);

// Decodes a JPEG file completely into a 24-bit surface before returning; does not draw. While
// a FitLoadsInto is alive, at the library's scale above its fit (SetFastShownJpegOptions).
void DecodeJpeg(const char* path);

// For a turn that exchanges the sides, the surface header of the turned size, placed anew.
void TurnJpegSurfaceHeader(int turn);
// The surface's rows as the session's target, flipped or mirrored as the turn asks.
JpegRows TurnedJpegRows(int turn);

// DecodeJpeg's end for a picture decoded apart (DecodeJpegApart): the surface takes its
// bitmap over, a reduced one with its own size as the view's reduced decode leaves it, and
// decoded is left empty.
void InstallDecodedJpeg(DecodedPicture& decoded);

// Opens path, reads its header, applies options and starts decompressing, then sets the
// surface header up and places the picture in the pane. False, with the surface emptied and
// nothing left open, when the file cannot be opened or the restart's reload skips it. A fatal
// library error abandons the decode (AbandonJpegDecode).
bool OpenJpegPicture(const char* path, void (*options)(JpegSession&));

// Closes the session and empties the surface header, placing no picture in the pane: a
// repaint then shows the empty pane and the title no size.
void LeaveNoJpegPicture();

// Closes the session, shows the held message and throws RestartRequest. The picture is
// remembered, so that the first decode after the restart skips it.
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

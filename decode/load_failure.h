// Why the current load shows no complete picture, in words, for the tools that report it
// (the picture dump): the program itself tells the user only through the readers' messages,
// and only when the load draws.
#pragma once

#include <string>

// Keeps the first reason of the load; later ones are dropped, so that the failure that
// started it is told (a conversion's error, not the JPEG path's failure on its output).
void NoteLoadFailure(const std::string& reason);
// The reason noted since the load began; empty when none was.
std::string LoadFailure();
// Each load starts without a reason, and not quiet.
void ForgetLoadFailure();

// Keeps the library's messages back for the rest of the load: a conversion that failed part
// way has told its reason, and the JPEG path's complaints about the cut-short file it left
// would only repeat it in words that mean nothing to the user.
void QuietRestOfLoad();
bool LoadIsQuiet();

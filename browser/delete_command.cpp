#include "browser/delete_command.h"

#include "browser/trash_commands.h"
#include "catalog/current_entry.h"
#include "catalog/exact_entry.h"
#include "decode/jpeg/background_decode.h"
#include "state/options.h"
#include "state/settings.h"
#include "state/shell_state.h"

#include <cstdio>
#include <cstring>

namespace {

// The table lags behind the directory until the watcher's rescan: an entry whose file an
// earlier key press deleted may still be listed.
bool StillThere(const FileEntry& entry) {
    WIN32_FIND_DATAA found;
    return entry.EntryClass == ClassParent || FindExactEntry(entry.FoundName, &found);
}

// The nearest entry from index on in steps of step whose file is still there; -1 for none.
int NearestPresent(int index, int step) {
    for (; index >= 0 && index < Table.Count; index += step)
        if (StillThere(Table.storage[index]))
            return index;
    return -1;
}

// The entry after the current one, else the one before it; none leaves ReselectName as it is.
void RememberNeighbour() {
    int neighbour = NearestPresent(Table.CurrentIndex + 1, 1);
    if (neighbour < 0)
        neighbour = NearestPresent(Table.CurrentIndex - 1, -1);
    if (neighbour < 0)
        return;
    // A name is never cut: a cut one could select another entry.
    const char* name = Table.storage[neighbour].FoundName;
    const std::size_t length = std::strlen(name);
    if (length < sizeof Table.ReselectName)
        std::memcpy(Table.ReselectName, name, length + 1);
}

// The box runs the message loop, so a rescan may change the table while it is shown: the
// answer holds only for the entry it was asked about, still current.
bool Confirmed() {
    char asked[MAX_PATH];
    std::snprintf(asked, sizeof asked, "%s", CurrentEntry()->FoundName);
    const char* question =
        Opts.Trash ? "Really move this file to the trash?" : "Really delete this file?";
    if (MessageBoxA(Shell.MainWindow, question, "ARE YOU SURE?", MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return false;
    const FileEntry* entry = CurrentEntry();
    return entry && std::strcmp(entry->FoundName, asked) == 0;
}

// A plain file as listed and, by its exact name, on disk: never a directory, the parent
// entry, or another file that differs only in case. A link is removed (or trashed) itself,
// never what it leads to.
void DeleteIfPlainFile(const FileEntry& entry) {
    if (entry.EntryClass == ClassParent || (entry.Attributes & FILE_ATTRIBUTE_DIRECTORY))
        return;
    if (!HoldsPlainFile(entry.FoundName))
        return;
    if (Opts.Trash)
        TrashFile(entry.FoundName);
    else
        DeleteFileA(entry.FoundName);
}

} // namespace

void DeleteCurrentFile() {
    StopDecode();
    if (!CurrentEntry() || (Prefs.ConfirmFlag && !Confirmed()))
        return;
    RememberNeighbour();
    DeleteIfPlainFile(*CurrentEntry());
}

/*
 * Keeps a stack of the files trashed while the program runs: a record is pushed once its move has
 * succeeded, and an undo pops the newest and tries to restore it. The selection is not changed
 * here; a restored name is left in Table.ReselectName for the next scan to pick up.
 */
#include "browser/trash_commands.h"

#include "catalog/file_entry.h"
#include "platform/trash.h"
#include "platform/win32.h"
#include "state/options.h"
#include "state/shell_state.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TrashedHere {
    platform::TrashedFile file;
    std::string folder; // the program path of the folder it was in
    std::string name;
};

std::vector<TrashedHere> trashedThisSession;

void Tell(const std::string& text) {
    MessageBoxA(Shell.MainWindow, text.c_str(), "Trash", MB_OK | MB_ICONEXCLAMATION);
}

// Does nothing when another folder is shown by now, or when the name would be cut to fit the
// buffer.
void SelectAtRescan(const TrashedHere& put) {
    if (put.folder == Shell.CurrentDirectory && put.name.size() < sizeof Table.ReselectName)
        std::snprintf(Table.ReselectName, sizeof Table.ReselectName, "%s", put.name.c_str());
}

} // namespace

void TrashFile(const char* name) {
    TrashedHere trashed{{}, Shell.CurrentDirectory, name};
    std::string error;
    if (!platform::MoveToTrash(name, &trashed.file, &error)) {
        Tell(std::string(name) + " could not be moved to the trash: " + error +
             ". It stays where it is.");
        return;
    }
    trashedThisSession.push_back(std::move(trashed));
}

void UndoTrashing() {
    // GetKeyState is negative while the key is down, so a Z without Ctrl ends here.
    if (!Opts.Trash || GetKeyState(VK_CONTROL) >= 0 || trashedThisSession.empty())
        return;
    // Popped before the restore is tried: whatever the result, the next Ctrl+Z takes the file
    // trashed before this one.
    const TrashedHere put = std::move(trashedThisSession.back());
    trashedThisSession.pop_back();
    std::string error;
    switch (platform::RestoreFromTrash(put.file, &error)) {
    case platform::RestoreResult::Restored:
        SelectAtRescan(put);
        break;
    case platform::RestoreResult::NameTaken:
        Tell("A file named " + put.name + " is in its folder already. " + put.name +
             " stays in the trash.");
        break;
    case platform::RestoreResult::Failed:
        Tell(put.name + " could not be put back: " + error + ". It stays in the trash.");
        break;
    }
}

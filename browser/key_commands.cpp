#include "browser/key_commands.h"

#include "browser/delete_command.h"
#include "browser/entry_commands.h"
#include "browser/list_moves.h"
#include "browser/rename_box.h"
#include "browser/thumb_switch.h"
#include "browser/trash_commands.h"
#include "decode/jpeg/background_decode.h"
#include "platform/win32.h"

namespace {

struct KeyCommand {
    int key;
    void (*run)();
};

// Any other key does nothing; Home, End and Backspace are no commands. Z is one only as
// Ctrl+Z with the option Trash on.
constexpr KeyCommand kKeyCommands[] = {
    {VK_RETURN, OpenCurrentEntry},
    {VK_ESCAPE, StopDecode},
    {VK_SPACE, ToggleThumbnails},
    {VK_PRIOR, PageBack},
    {VK_NEXT, PageForward},
    {VK_LEFT, StepBack},
    {VK_UP, StepBack},
    {VK_RIGHT, StepForward},
    {VK_DOWN, StepForward},
    {VK_INSERT, ToggleMark},
    {VK_DELETE, DeleteCurrentFile},
    {VK_F2, OpenRenameBox},
    {'Z', UndoTrashing},
};

} // namespace

// The loop does not stop at a match; at most one command runs because each key has a single row,
// and a second row for a key would run as well.
void HandleKey(int key) {
    for (const KeyCommand& command : kKeyCommands)
        if (command.key == key)
            command.run();
}

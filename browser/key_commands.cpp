#include "browser/key_commands.h"

#include "browser/thumb_switch.h"
#include "decode/background_decode.h"
#include "platform/win32.h"

namespace {

struct KeyCommand {
    int key;
    void (*run)();
};

// Any other key does nothing.
constexpr KeyCommand kKeyCommands[] = {
    {VK_ESCAPE, StopDecode},
    {VK_SPACE, ToggleThumbnails},
};

} // namespace

void HandleKey(int key) {
    for (const KeyCommand& command : kKeyCommands)
        if (command.key == key)
            command.run();
}

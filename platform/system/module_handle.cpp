#include "platform/win_system.h"

#include "platform/tables/handle_table.h"

// The program is one module; its instance handle is a fixed non-null value that the
// resource functions accept and ignore.
HMODULE GetModuleHandleA(LPCSTR name) {
    return name ? nullptr : platform::ToHandle<HMODULE>(std::uintptr_t{0x400000});
}

#include "platform/system/kernel_handles.h"

namespace platform {

// The tables are never destroyed: detached threads (the directory watcher) may still look
// handles up while the process runs its exit handlers.
HandleTable<KernelObject>& ThreadHandles() {
    static auto* table = new HandleTable<KernelObject>(HandleKind::Thread);
    return *table;
}

HandleTable<KernelObject>& NotificationHandles() {
    static auto* table = new HandleTable<KernelObject>(HandleKind::Notification);
    return *table;
}

std::shared_ptr<KernelObject> FindKernelObject(HANDLE handle) {
    std::uintptr_t value = FromHandle(handle);
    if (auto object = ThreadHandles().Get(value))
        return object;
    return NotificationHandles().Get(value);
}

std::shared_ptr<KernelObject> RemoveKernelObject(HANDLE handle) {
    std::uintptr_t value = FromHandle(handle);
    if (auto object = ThreadHandles().Remove(value))
        return object;
    return NotificationHandles().Remove(value);
}

} // namespace platform

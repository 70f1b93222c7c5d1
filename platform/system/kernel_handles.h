// The objects behind waitable handles (threads, change notifications) and the tables that
// hand out their handles. WaitForSingleObject and CloseHandle take a handle of any of these kinds.
#pragma once

#include "platform/tables/handle_table.h"
#include "platform/win_types.h"

#include <memory>

namespace platform {

class KernelObject {
  public:
    virtual ~KernelObject() = default;
    // WAIT_OBJECT_0 once signalled, WAIT_TIMEOUT when timeoutMs has passed, WAIT_FAILED once
    // closed.
    virtual DWORD Wait(DWORD timeoutMs) = 0;
    // The handle has been closed; another thread may still be waiting on the object.
    virtual void Close() {}
};

HandleTable<KernelObject>& ThreadHandles();
HandleTable<KernelObject>& NotificationHandles();

// The object of a thread or notification handle, or nullptr.
std::shared_ptr<KernelObject> FindKernelObject(HANDLE handle);
// Takes the handle out of its table; the object lives on while a waiter holds it.
std::shared_ptr<KernelObject> RemoveKernelObject(HANDLE handle);

} // namespace platform

// WaitForSingleObject and CloseHandle for every kind of waitable handle.
#include "platform/system/kernel_handles.h"
#include "platform/win_system.h"

#include <chrono>
#include <thread>

DWORD WaitForSingleObject(HANDLE object, DWORD timeoutMs) {
    if (object == INVALID_HANDLE_VALUE) {
        // The process's own handle: never signalled while we run, so a finite wait times out.
        // A watcher whose notification could not be opened keeps its pace this way.
        if (timeoutMs == INFINITE)
            return WAIT_FAILED;
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
        return WAIT_TIMEOUT;
    }
    std::shared_ptr<platform::KernelObject> target = platform::FindKernelObject(object);
    return target ? target->Wait(timeoutMs) : WAIT_FAILED;
}

BOOL CloseHandle(HANDLE object) {
    std::shared_ptr<platform::KernelObject> target = platform::RemoveKernelObject(object);
    if (!target)
        return FALSE;
    target->Close();
    return TRUE;
}

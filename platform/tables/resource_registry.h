// The resources the program registers under their numbers (bitmaps, dialogs, menus, icons),
// found again by the MAKEINTRESOURCEA names the Load calls take. Thread-safe.
#pragma once

#include "platform/win_types.h"

#include <cstdint>
#include <map>
#include <mutex>

namespace platform {

template <typename T> class ResourceRegistry {
  public:
    // Makes value the resource of number id; a later registration of id replaces it.
    void Register(int id, T value) {
        std::lock_guard<std::mutex> guard(lock_);
        resources_[id] = std::move(value);
    }

    // The resource that name stands for, or T{} when there is none. Resources are registered
    // by number only: a null name or one given as text finds nothing.
    T Find(LPCSTR name) const {
        if (!name || !IS_INTRESOURCE(name))
            return T{};
        const int id = static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
        std::lock_guard<std::mutex> guard(lock_);
        auto found = resources_.find(id);
        return found == resources_.end() ? T{} : found->second;
    }

  private:
    mutable std::mutex lock_;
    std::map<int, T> resources_;
};

} // namespace platform

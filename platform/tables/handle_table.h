// Hands out and validates handles. A handle packs a kind tag, a slot index and the slot's
// generation, so a stale handle (its object deleted, the slot reused) or a handle of another
// kind looks up to nothing instead of to a wrong object. Thread-safe.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

enum class HandleKind : std::uint32_t {
    Window = 1,
    Dc,
    Bitmap,
    Brush,
    Pen,
    Font,
    Palette,
    Icon,
    Menu,
    Cursor,
    Instance,
    Notification,
    Thread,
    Find,
    Event,
};

template <typename T> class HandleTable {
  public:
    explicit HandleTable(HandleKind kind) : kind_(static_cast<std::uintptr_t>(kind)) {}

    // Returns the handle value for obj (never 0).
    std::uintptr_t Add(std::shared_ptr<T> obj) {
        std::lock_guard<std::mutex> g(mutex_);
        std::size_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = slots_.size();
            slots_.push_back({});
        }
        Slot& s = slots_[index];
        s.generation = (s.generation + 1) & kGenMask;
        if (s.generation == 0)
            s.generation = 1;
        s.obj = std::move(obj);
        return Pack(index, s.generation);
    }

    std::shared_ptr<T> Get(std::uintptr_t h) const {
        std::lock_guard<std::mutex> g(mutex_);
        const Slot* s = Find(h);
        return s ? s->obj : nullptr;
    }

    // Removes the object; returns it so the caller can finish it outside the lock.
    std::shared_ptr<T> Remove(std::uintptr_t h) {
        std::lock_guard<std::mutex> g(mutex_);
        Slot* s = const_cast<Slot*>(Find(h));
        if (!s)
            return nullptr;
        std::shared_ptr<T> obj = std::move(s->obj);
        s->obj.reset();
        free_.push_back(static_cast<std::size_t>(s - slots_.data()));
        return obj;
    }

    // Every live object, for walks such as "all windows of a parent".
    std::vector<std::pair<std::uintptr_t, std::shared_ptr<T>>> All() const {
        std::lock_guard<std::mutex> g(mutex_);
        std::vector<std::pair<std::uintptr_t, std::shared_ptr<T>>> out;
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].obj)
                out.emplace_back(Pack(i, slots_[i].generation), slots_[i].obj);
        return out;
    }

  private:
    static constexpr std::uintptr_t kKindShift = 40;
    static constexpr std::uintptr_t kGenShift = 24;
    static constexpr std::uintptr_t kGenMask = 0xFFFF;
    static constexpr std::uintptr_t kIndexMask = 0xFFFFFF;

    struct Slot {
        std::uintptr_t generation = 0;
        std::shared_ptr<T> obj;
    };

    std::uintptr_t Pack(std::size_t index, std::uintptr_t gen) const {
        return (kind_ << kKindShift) | (gen << kGenShift) | (index + 1);
    }

    const Slot* Find(std::uintptr_t h) const {
        if ((h >> kKindShift) != kind_)
            return nullptr;
        std::uintptr_t index = (h & kIndexMask);
        if (index == 0 || index > slots_.size())
            return nullptr;
        const Slot& s = slots_[index - 1];
        if (!s.obj || s.generation != ((h >> kGenShift) & kGenMask))
            return nullptr;
        return &s;
    }

    std::uintptr_t kind_;
    mutable std::mutex mutex_;
    std::vector<Slot> slots_;
    std::vector<std::size_t> free_;
};

template <typename H> H ToHandle(std::uintptr_t v) { return reinterpret_cast<H>(v); }
template <typename H> std::uintptr_t FromHandle(H h) { return reinterpret_cast<std::uintptr_t>(h); }

} // namespace platform

/*
 * Owns one zeroed block that comes from mmap or from calloc depending on its size. An empty object
 * has a null pointer, and mapped_ records which way a block must be given back.
 */
#include "platform/gdi/gdi_memory.h"

#include <cstdlib>
#include <sys/mman.h>
#include <utility>

namespace platform::gdi {

namespace {
// Blocks from this size on are mapped: they come back zeroed and can use huge pages.
constexpr std::size_t kMapThreshold = std::size_t{1} << 21;
} // namespace

// Leaves other empty, so its destructor frees nothing.
PixelMemory::PixelMemory(PixelMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, false)) {}

PixelMemory& PixelMemory::operator=(PixelMemory&& other) noexcept {
    // Without this test a self-move would release the very block it is about to take.
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, false);
    }
    return *this;
}

PixelMemory::~PixelMemory() {
    Release();
}

bool PixelMemory::Allocate(std::size_t size) {
    // The old block goes first, so a failed request or a size of 0 leaves the object empty.
    Release();
    if (size == 0)
        return false;
    if (size >= kMapThreshold) {
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            return false;
        // Only a hint; if it is refused, the mapping still works with ordinary pages.
        madvise(p, size, MADV_HUGEPAGE);
        data_ = static_cast<std::uint8_t*>(p);
        mapped_ = true;
    } else {
        data_ = static_cast<std::uint8_t*>(std::calloc(size, 1));
        if (!data_)
            return false;
    }
    size_ = size;
    return true;
}

void PixelMemory::Release() {
    if (!data_)
        return;
    // The two kinds of block need different calls, and munmap also needs the size, so the fields
    // are reset only afterwards.
    if (mapped_)
        munmap(data_, size_);
    else
        std::free(data_);
    data_ = nullptr;
    size_ = 0;
    mapped_ = false;
}

} // namespace platform::gdi

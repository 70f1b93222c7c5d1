// Zeroed pixel memory for bitmaps: large blocks straight from the kernel (huge pages asked
// for), small ones from the heap. Move-only.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::gdi {

class PixelMemory {
  public:
    PixelMemory() = default;
    PixelMemory(const PixelMemory&) = delete;
    PixelMemory& operator=(const PixelMemory&) = delete;
    PixelMemory(PixelMemory&& other) noexcept;
    PixelMemory& operator=(PixelMemory&& other) noexcept;
    ~PixelMemory();

    // Replaces the block with size zeroed bytes; false (and empty) when out of memory.
    bool Allocate(std::size_t size);
    std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

  private:
    void Release();

    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
};

} // namespace platform::gdi

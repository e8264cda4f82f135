#include "core/file_buffers.h"

#include <mutex>
#include <utility>

namespace sortiva::core {
namespace {

// The size from which glibc maps a block of its own (its largest mmap threshold), given back when freed.
constexpr std::size_t largeBuffer = std::size_t(32) << 20;
constexpr std::size_t roomStep = std::size_t(1) << 20;

// The one large buffer kept.
class SpareBuffer {
public:
    // The kept buffer when it fits `size` bytes (`capacity` then takes its size); nothing otherwise.
    std::unique_ptr<char[]> take(std::size_t size, std::size_t& capacity) {
        std::unique_ptr<char[]> taken;
        {
            const std::lock_guard lock(mutex_);
            taken = std::move(bytes_);
            capacity = std::exchange(capacity_, 0);
        }
        if (taken && capacity >= size && capacity / 2 <= size) return taken;
        return nullptr;
    }

    void keep(std::unique_ptr<char[]> bytes, std::size_t capacity) {
        const std::lock_guard lock(mutex_);
        bytes_ = std::move(bytes);
        capacity_ = capacity;
    }

private:
    std::mutex mutex_;
    std::unique_ptr<char[]> bytes_;
    std::size_t capacity_ = 0;
};

// Never destroyed, so that a buffer freed while the program ends still finds it.
SpareBuffer& Spare() {
    static SpareBuffer* const spare = new SpareBuffer;
    return *spare;
}

}  // namespace

std::shared_ptr<char[]> fileBuffer(std::size_t size) {
    if (size < largeBuffer) return std::shared_ptr<char[]>(new char[size]);
    std::size_t capacity = 0;
    std::unique_ptr<char[]> bytes = Spare().take(size, capacity);
    if (!bytes) {
        // Up to the next whole MB, so that the buffer serves again for the file grown by a few bytes, as a
        // mission is that is written with a later hour.
        capacity = (size / roomStep + 1) * roomStep;
        bytes.reset(new char[capacity]);
    }
    return {bytes.release(), [capacity](char* freed) { Spare().keep(std::unique_ptr<char[]>(freed), capacity); }};
}

}  // namespace sortiva::core

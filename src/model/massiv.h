#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <vector>

namespace vortella {

// One sampled point: [0] time offset (seconds, possibly scaled), [1] a1 component,
// [2] a2 component, each in single precision. Points lie in one contiguous block.
using PointF3 = std::array<float, 3>;

// Allocates through the non-throwing operator new and reports a refusal as std::bad_alloc
// itself, so a failed sizing of the arrays is the same error under every runtime (sanitizer
// runtimes abort in the throwing operator new instead of throwing).
template<class T>
struct PointAllocator
{
    using value_type = T;

    PointAllocator() = default;
    template<class U>
    PointAllocator(const PointAllocator<U> &) noexcept
    {
    }

    T *allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_alloc();
        if (void *p = ::operator new(n * sizeof(T), std::nothrow))
            return static_cast<T *>(p);
        throw std::bad_alloc();
    }
    void deallocate(T *p, std::size_t) noexcept { ::operator delete(p); }

    template<class U>
    bool operator==(const PointAllocator<U> &) const noexcept
    {
        return true;
    }
};

using massiv = std::vector<PointF3, PointAllocator<PointF3>>;

} // namespace vortella

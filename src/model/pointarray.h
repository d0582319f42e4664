#pragma once

#include "platform/hugepageblock.h"

#include <array>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace vortella {

// One sampled point: [0] time offset (seconds, possibly scaled), [1] a1 component,
// [2] a2 component, each in single precision. Points lie in one contiguous block.
using PointF3 = std::array<float, 3>;

// Allocates through the non-throwing operator new (a large array: a huge-page block) and reports
// a refusal as std::bad_alloc itself, so a failed sizing of the arrays is the same error under
// every runtime (sanitizer runtimes abort in the throwing operator new instead of throwing).
template<class T>
struct PointAllocator
{
    using value_type = T;

    PointAllocator() = default;
    template<class U>
    PointAllocator(const PointAllocator<U> &) noexcept
    {
    }

    // A large array is a huge-page block: zeroed, so a sampling into new arrays need not zero
    // them, and an array nobody uses is never touched.
    static constexpr std::size_t kHugeFrom = hugepageblock::kPage;

    // Whether allocate(n) gives points that are all zero.
    static constexpr bool comesZeroed(std::size_t n)
    {
        return n <= static_cast<std::size_t>(-1) / sizeof(T) && n * sizeof(T) >= kHugeFrom;
    }

    T *allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_alloc();
        const std::size_t bytes = n * sizeof(T);
        void *p = bytes < kHugeFrom ? ::operator new(bytes, std::nothrow)
                                    : hugepageblock::allocate(bytes);
        if (!p)
            throw std::bad_alloc();
        return static_cast<T *>(p);
    }
    // resize() and a sized constructor leave new points unset, not zeroed: sampleCurves, which
    // sizes the point arrays, writes every point of the curves and zeroes the work arrays that
    // kept their memory, block by block on the core that samples it.
    template<class U>
    void construct(U *p) noexcept
    {
        ::new (static_cast<void *>(p)) U;
    }
    template<class U, class... Args>
    void construct(U *p, Args &&...args)
    {
        ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
    }

    void deallocate(T *p, std::size_t n) noexcept
    {
        if (n * sizeof(T) < kHugeFrom)
            ::operator delete(p);
        else
            hugepageblock::release(p);
    }

    template<class U>
    bool operator==(const PointAllocator<U> &) const noexcept
    {
        return true;
    }
};

using PointArray = std::vector<PointF3, PointAllocator<PointF3>>;

} // namespace vortella

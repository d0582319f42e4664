#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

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

    // A large array lies on 2 MB boundaries and asks for huge pages: first touching 4 KB
    // pages one fault at a time costs more than sampling into them. Its size is rounded up to
    // whole huge pages too: a 4 KB tail of 1.2 MB (at 600 000 steps) cost a process drawing
    // one picture a third of its time, the rounding costs at most 2 MB of memory an array.
    // It comes zeroed (calloc: memory fresh from the system is zero without a pass over it),
    // so a sampling into new arrays need not zero them, and an array nobody uses is never
    // touched.
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    static constexpr std::size_t kHugeFrom = kHugePage;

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
        if (bytes < kHugeFrom) {
            if (void *p = ::operator new(bytes, std::nothrow))
                return static_cast<T *>(p);
            throw std::bad_alloc();
        }
        const std::size_t whole = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        if (whole > static_cast<std::size_t>(-1) - 2 * kHugePage)
            throw std::bad_alloc();
        // Room to move to the next boundary, with the block's own address kept just before.
        void *block = std::calloc(whole + kHugePage, 1);
        if (!block)
            throw std::bad_alloc();
        const std::uintptr_t start =
            (reinterpret_cast<std::uintptr_t>(block) + sizeof(void *) + kHugePage - 1)
            & ~std::uintptr_t{kHugePage - 1};
        void *p = reinterpret_cast<void *>(start);
        std::memcpy(static_cast<char *>(p) - sizeof(void *), &block, sizeof block);
#if defined(MADV_HUGEPAGE)
        madvise(p, whole, MADV_HUGEPAGE);  // a hint; no matter if refused
#endif
        return static_cast<T *>(p);
    }
    // resize() and a sized constructor leave new points unset, not zeroed: SampleCurves, which
    // sizes the point arrays, writes or zeroes every point itself, block by block on the core
    // that samples it, so fresh memory is written once.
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
        if (n * sizeof(T) < kHugeFrom) {
            ::operator delete(p);
            return;
        }
        void *block = nullptr;
        std::memcpy(&block, reinterpret_cast<char *>(p) - sizeof(void *), sizeof block);
        std::free(block);
    }

    template<class U>
    bool operator==(const PointAllocator<U> &) const noexcept
    {
        return true;
    }
};

using massiv = std::vector<PointF3, PointAllocator<PointF3>>;

} // namespace vortella

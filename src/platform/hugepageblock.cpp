#include "platform/hugepageblock.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vortella::hugepageblock {

void *allocate(std::size_t bytes) noexcept
{
    if (bytes > static_cast<std::size_t>(-1) - 3 * kPage)
        return nullptr;
    const std::size_t whole = (bytes + kPage - 1) / kPage * kPage;
    // Room to move to the next boundary, with calloc's own address kept just before: calloc's
    // address is a multiple of 8, so the boundary lies at most kPage past it.
    void *raw = std::calloc(whole + kPage, 1);
    if (!raw)
        return nullptr;
    const std::uintptr_t start =
        (reinterpret_cast<std::uintptr_t>(raw) + sizeof(void *) + kPage - 1)
        & ~std::uintptr_t{kPage - 1};
    void *block = reinterpret_cast<void *>(start);
    std::memcpy(static_cast<char *>(block) - sizeof(void *), &raw, sizeof raw);
#if defined(MADV_HUGEPAGE)
    madvise(block, whole, MADV_HUGEPAGE);  // a hint; no matter if refused
#endif
    return block;
}

void release(void *block) noexcept
{
    if (!block)
        return;
    void *raw = nullptr;
    std::memcpy(&raw, static_cast<char *>(block) - sizeof(void *), sizeof raw);
    std::free(raw);
}

} // namespace vortella::hugepageblock

#include "platform/systemmemory.h"

#include "platform/systemhooks.h"

#include <atomic>

namespace vortella {

namespace {

// 0 means no figure injected; an injected 0 is kept as 1 byte, which refuses every array too.
std::atomic<std::uint64_t> injectedBytes{0};

} // namespace

std::optional<std::uint64_t> availableMemoryBytes()
{
    if (const std::uint64_t injected = injectedBytes.load())
        return injected;
    return systemhooks::availableMemoryBytes();
}

void setAvailableMemoryForTesting(std::optional<std::uint64_t> bytes)
{
    injectedBytes.store(bytes ? (*bytes ? *bytes : 1) : 0);
}

} // namespace vortella

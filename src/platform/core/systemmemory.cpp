/*
 * Finds how many bytes of memory can be had, trying its sources in turn: a figure set by
 * setAvailableMemoryForTesting, the MemAvailable line of /proc/meminfo on Linux, then the free
 * physical pages. The first that gives a figure wins, and the result is empty when none does. The
 * injected figure is atomic, so one thread may set it while another asks.
 */
#include "platform/core/systemmemory.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace vortella {

namespace {

// 0 means no figure injected; an injected 0 is kept as 1 byte, which refuses every array too.
std::atomic<std::uint64_t> injectedBytes{0};

#if defined(__linux__)
std::optional<std::uint64_t> memAvailableFromProc()
{
    FILE *f = std::fopen("/proc/meminfo", "re");
    if (!f)
        return std::nullopt;
    std::optional<std::uint64_t> result;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        unsigned long long kib = 0;
        if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1) {
            // The kernel's kB is 1024 bytes: 2048 kB gives 2097152.
            result = static_cast<std::uint64_t>(kib) * 1024;
            break;
        }
    }
    std::fclose(f);
    return result;
}
#endif

std::optional<std::uint64_t> freePhysicalPages()
{
#if defined(_SC_AVPHYS_PAGES) && defined(_SC_PAGESIZE)
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long size = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 for a figure it cannot tell.
    if (pages > 0 && size > 0)
        return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size);
#endif
    return std::nullopt;
}

} // namespace

std::optional<std::uint64_t> availableMemoryBytes()
{
    if (const std::uint64_t injected = injectedBytes.load())
        return injected;
#if defined(__linux__)
    if (const auto bytes = memAvailableFromProc())
        return bytes;
#endif
    return freePhysicalPages();
}

void setAvailableMemoryForTesting(std::optional<std::uint64_t> bytes)
{
    // An empty value brings back the system's own figure.
    injectedBytes.store(bytes ? (*bytes ? *bytes : 1) : 0);
}

} // namespace vortella

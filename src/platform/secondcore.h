#pragma once

#include <cstddef>
#include <functional>

namespace vortella {

// Work over both cores: one part on the calling thread, the other on a worker thread kept for
// the purpose, so handing over costs microseconds instead of a thread start. Parallel parts
// never pump messages, so a nested drawing never finds the worker busy; should it be busy all
// the same (another thread using it), or should there be one core or no thread to be had, the
// parts run one after the other here.
class SecondCore
{
public:
    // Runs first() here and second() on the worker, and waits for both. An exception of either
    // is thrown here after both have ended (the first part's when both threw).
    static void run(const std::function<void()> &first, const std::function<void()> &second);

    // work(from, to) over [0, count) in two halves, or once over the whole when count is below
    // `minimum` (a handover costs more than the work it saves).
    static void split(std::size_t count, std::size_t minimum,
                      const std::function<void(std::size_t from, std::size_t to)> &work);

    // Whether a second core is there to use.
    static bool available();
};

} // namespace vortella

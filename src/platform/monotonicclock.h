#pragma once

#include <chrono>

namespace vortella {

// Time that only goes forward, for deadlines and for measuring how long something took. The
// windows use the system's steady clock; tests move their own by hand.
class MonotonicClock
{
public:
    virtual ~MonotonicClock() = default;
    virtual std::chrono::nanoseconds now() const = 0;
};

class SteadyClock : public MonotonicClock
{
public:
    std::chrono::nanoseconds now() const override
    {
        return std::chrono::steady_clock::now().time_since_epoch();
    }
};

} // namespace vortella

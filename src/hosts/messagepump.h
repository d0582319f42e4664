#pragma once

namespace vortella {

// Lets pending window messages run from inside a long loop, and sleeps. Handlers run nested
// inside the caller and may change any shared state; the caller re-checks what it relies on.
class MessagePump
{
public:
    virtual ~MessagePump() = default;
    virtual void pump() = 0;
    virtual void sleepMs(int milliseconds) = 0;
};

// For drawing without a window: nothing is pending, sleeping really sleeps.
class NullPump : public MessagePump
{
public:
    void pump() override {}
    void sleepMs(int milliseconds) override;
};

} // namespace vortella

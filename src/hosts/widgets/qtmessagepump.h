#pragma once

#include "hosts/messagepump.h"

namespace vortella {

// Handles every pending event (paint requests of the pictures included) before returning.
class QtMessagePump : public MessagePump
{
public:
    void pump() override;
    void sleepMs(int milliseconds) override;
};

} // namespace vortella

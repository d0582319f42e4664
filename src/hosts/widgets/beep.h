#pragma once

namespace vortella {

// The desktop's default beep.
void beep();

} // namespace vortella

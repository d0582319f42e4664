#pragma once

#include <optional>

namespace vortella {

// The program's own command line, read before any window or display: --help and --version
// print their text and end the program. Every other argument is left to Qt, which reads its
// own options (-platform, -display, -style ...) when the application starts.
class CommandLine
{
public:
    // The exit status when the command line was answered, or nothing to start the program.
    static std::optional<int> answer(int &argc, char **argv);
};

} // namespace vortella

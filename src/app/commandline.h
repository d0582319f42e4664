#pragma once

#include "base/language.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vortella {

// The program's own command line, read before any window or display: --help and --version
// print their text and end the program, as do a --lang other than ru or en and a --lang given
// twice. Qt reads its own options (-platform, -display, -style ...) when the application
// starts; what it leaves must then be the program's: --lang and at most one lesson file.
class CommandLine
{
public:
    // The exit status when the command line was answered, or nothing to start the program.
    // --help speaks the program's language, which the environment helps to choose.
    static std::optional<int> answer(int &argc, char **argv, const EnvironmentReader &environment);
    // The language --lang asks for; nothing without it (the system's language applies).
    static std::optional<Language> language(int argc, char **argv);
    // The program's language: --lang, else the one the environment asks for.
    static Language chosenLanguage(int argc, char **argv, const EnvironmentReader &environment);
    // Why the arguments Qt left are refused (an unknown option, a second file), as the text to
    // show; empty when they are the program's own.
    static QString refusal(const QStringList &arguments);
    // The lesson file named on the command line (after Qt took its own options), to open once
    // the main window is shown; empty when none.
    static QString lessonFile(const QStringList &arguments);
    // --projector: the main window opens in projector mode.
    static bool projector(const QStringList &arguments);
};

} // namespace vortella

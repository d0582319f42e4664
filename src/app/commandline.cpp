#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace vortella {

std::optional<int> CommandLine::answer(int &argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Qt's own options are single-dash words: -reverse is not -r -e -v ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Vortella: a teaching program on the addition of two harmonic oscillations in space.\n"
        "Opens its main window (in Russian); the pictures without a window: vortella-render.\n"
        "Qt's own options (-platform, -display, -style) are taken as well."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Unknown options are Qt's to read, not an error here.
    parser.parse(arguments);
    // --help-all, which the parser adds, gives the same text: Qt's options are listed above.
    const bool helpAsked = parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
    if (!helpAsked && !parser.isSet(version))
        return std::nullopt;

    // The texts name the program from the running application.
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VORTELLA_VERSION));
    const QString text = !helpAsked
                             ? QStringLiteral("vortella %1\n").arg(QCoreApplication::applicationVersion())
                             : parser.helpText();
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return 0;
}

} // namespace vortella

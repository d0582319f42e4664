#include "app/commandline.h"

#include "platform/core/systemhooks.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace vortella {

namespace {

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QCommandLineOption languageOption()
{
    return QCommandLineOption(QStringLiteral("lang"),
                              QStringLiteral("The language of the windows: ru or en (by default "
                                             "the system's: Russian for a Russian system language "
                                             "and for the C locale, else English)."),
                              QStringLiteral("ru|en"));
}

} // namespace

std::optional<Language> CommandLine::language(int argc, char **argv)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption lang = languageOption();
    parser.addOption(lang);
    parser.parse(argumentsOf(argc, argv));
    return parser.isSet(lang) ? languageFromCode(parser.value(lang)) : std::nullopt;
}

Language CommandLine::chosenLanguage(int argc, char **argv, const EnvironmentReader &environment)
{
    return language(argc, argv).value_or(systemLanguage(environment));
}

std::optional<int> CommandLine::answer(int &argc, char **argv)
{
    const QStringList arguments = argumentsOf(argc, argv);

    QCommandLineParser parser;
    // Qt's own options are single-dash words: -reverse is not -r -e -v ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Vortella: a teaching program on the addition of two harmonic oscillations in space.\n"
        "Opens its main window (in Russian or English); the pictures without a window:\n"
        "vortella-render.\n"
        "Qt's own options (-platform, -display, -style) are taken as well."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption lang = languageOption();
    parser.addOption(lang);
    // Unknown options are Qt's to read, not an error here.
    parser.parse(arguments);
    if (parser.isSet(lang) && !languageFromCode(parser.value(lang))) {
        systemhooks::showCommandLineText(
            QStringLiteral("vortella: --lang takes ru or en, not \"%1\"\n").arg(parser.value(lang)),
            true);
        return 2;
    }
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
    systemhooks::showCommandLineText(text, false);
    return 0;
}

} // namespace vortella

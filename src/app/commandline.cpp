/*
 * Reads the program's arguments in separate passes, each with its own parser built from the shared
 * option builders, so no parse result is kept between calls. The first pass works on the raw argc
 * and argv: it settles the language, answers help and version, and leaves options it does not know
 * alone. Later passes take an argument list, refuse what is still unknown, and pick out the lesson
 * file and the projector switch. In both forms the first argument is the program's name, which the
 * parser skips.
 */
#include "app/commandline.h"

#include "platform/systemhooks.h"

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

// The program's own texts of --help: Russian sources, English from the translation.
const char *const kDescription = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Vortella: учебная программа о сложении двух гармонических колебаний в пространстве.\n"
    "Открывает своё главное окно (на русском или английском); изображения без окна\n"
    "рисует vortella-render.\n"
    "Принимаются и параметры самой Qt (-platform, -display, -style).");
const char *const kLanguageHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Язык окон: ru или en (по умолчанию язык системы: русский для русского, белорусского и "
    "казахского языка системы и для локали C, иначе английский).");

// Built anew on each call because the description is translated at that moment: before the
// translations are installed it stays in the Russian source text. The value name makes the option
// take a value, as in --lang en or --lang=en.
QCommandLineOption languageOption()
{
    return QCommandLineOption(QStringLiteral("lang"),
                              QCoreApplication::translate("CommandLine", kLanguageHelp),
                              QStringLiteral("ru|en"));
}

const char *const kProjectorHelp = QT_TRANSLATE_NOOP(
    "CommandLine", "Открыть сразу в режиме проектора (во весь экран, крупно; Esc выходит из него).");

// Without a value name this is a plain switch, so it does not swallow the argument after it.
QCommandLineOption projectorOption()
{
    return QCommandLineOption(QStringLiteral("projector"),
                              QCoreApplication::translate("CommandLine", kProjectorHelp));
}

const char *const kFileHelp =
    QT_TRANSLATE_NOOP("CommandLine", "Файл урока (.vortella), открываемый после запуска.");

// A refusal's text: the reason, and where the options are told.
QString refused(const QString &reason)
{
    return QStringLiteral("vortella: %1\nTry 'vortella --help'.\n").arg(reason);
}

} // namespace

QString CommandLine::refusal(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(languageOption());
    parser.addOption(projectorOption());
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // The parse also fails without an unknown name, for example when --lang comes last and has
        // no value; the parser's own message then tells the reason.
        if (unknown.isEmpty())
            return refused(parser.errorText());
        // As typed, with one dash or two.
        QString typed = QStringLiteral("--") + unknown.first();
        // The parser reports names without their dashes, so the typed spelling is looked up in the
        // arguments. The search stops at a bare -- because what follows it is positional.
        for (const QString &argument : arguments.mid(1)) {
            if (argument == QLatin1String("--"))
                break;
            // For -foo=1 this leaves -foo; without its dash it equals the reported name foo, so
            // the refusal names -foo and not --foo.
            const QString option = argument.section(QLatin1Char('='), 0, 0);
            if (option.size() > 1 && option.startsWith(QLatin1Char('-'))
                && option.mid(option.startsWith(QLatin1String("--")) ? 2 : 1) == unknown.first()) {
                typed = option;
                break;
            }
        }
        // A lesson's name that begins with a dash reads as an option.
        if (typed.endsWith(QLatin1String(".vortella"), Qt::CaseInsensitive))
            return refused(QStringLiteral("unknown option %1 (a file whose name begins with - "
                                          "goes after --: vortella -- %1)").arg(typed));
        return refused(QStringLiteral("unknown option %1").arg(typed));
    }
    const QStringList files = parser.positionalArguments();
    // Both names go into one arg call, so a %2 inside the first file's name is not taken for a
    // placeholder.
    if (files.size() > 1)
        return refused(QStringLiteral("one lesson file at most, not \"%1\" and \"%2\"")
                           .arg(files.at(0), files.at(1)));
    return QString();
}

QString CommandLine::lessonFile(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Both options must be declared here: in "--lang en a.vortella" an undeclared --lang would
    // leave en as the first positional argument, and it would be returned as the lesson.
    parser.addOption(languageOption());
    parser.addOption(projectorOption());
    parser.parse(arguments);
    const QStringList files = parser.positionalArguments();
    return files.isEmpty() ? QString() : files.first();
}

bool CommandLine::projector(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(languageOption());
    const QCommandLineOption projector = projectorOption();
    parser.addOption(projector);
    parser.parse(arguments);
    return parser.isSet(projector);
}

// Gives nothing both when --lang is absent and when its code is not recognised; answer() is what
// tells the two apart and refuses the second.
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

// Returns 2 for a refused --lang and 0 after help or version. It creates a QCoreApplication of its
// own for those texts, so it must run while no application object exists.
std::optional<int> CommandLine::answer(int &argc, char **argv, const EnvironmentReader &environment)
{
    const QStringList arguments = argumentsOf(argc, argv);

    QCommandLineParser parser;
    // Qt's own options are single-dash words: -reverse is not -r -e -v ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption lang = languageOption();
    parser.addOption(lang);
    // Unknown options are Qt's to read, not an error here.
    parser.parse(arguments);
    // Checked first, since value() would quietly give the last one; even "--lang ru --lang ru" is
    // refused.
    if (parser.values(lang).size() > 1) {
        systemhooks::showCommandLineText(refused(QStringLiteral("--lang is given twice")), true);
        return 2;
    }
    // Comes before the help and version answers, so --help with a wrong language code ends with 2
    // and prints no help.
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

    // The texts name the program from the running application, in the program's language:
    // Qt's parts of the help (its headings and its own options) from Qt's translation.
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VORTELLA_VERSION));
    // Help wins when both are asked for: the version alone is printed only without it.
    if (!helpAsked) {
        systemhooks::showCommandLineText(
            QStringLiteral("vortella %1\n").arg(QCoreApplication::applicationVersion()), false);
        return 0;
    }
    // The application object must already exist, and the help parser must be filled after this
    // call, because option descriptions are translated as they are added. That is why the options
    // are built again below instead of reusing the ones parsed above.
    installTranslations(chosenLanguage(argc, argv, environment));
    QCommandLineParser helpText;
    helpText.setApplicationDescription(QCoreApplication::translate("CommandLine", kDescription));
    helpText.addHelpOption();
    helpText.addVersionOption();
    helpText.addOption(languageOption());
    helpText.addOption(projectorOption());
    const QString file =
        QCoreApplication::translate("CommandLine", "ФАЙЛ", "the lesson file's name in --help");
    // The third argument is the form shown in the usage line; the brackets mark the file as
    // optional.
    helpText.addPositionalArgument(file, QCoreApplication::translate("CommandLine", kFileHelp),
                                   QLatin1Char('[') + file + QLatin1Char(']'));
    // Takes the text instead of calling showHelp(), which would print it and end the process
    // itself; here the caller gets the exit status.
    systemhooks::showCommandLineText(helpText.helpText(), false);
    return 0;
}

} // namespace vortella

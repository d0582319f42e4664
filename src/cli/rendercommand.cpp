#include "cli/rendercommand.h"

#include "base/inputerror.h"
#include "base/language.h"
#include "cli/lessonoptions.h"
#include "cli/renderoptions.h"
#include "files/picturefile.h"
#include "platform/fpuprecision.h"
#include "platform/systemhooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace vortella {

namespace {

// Qt may complain about a missing runtime folder, which a command that only
// writes one file never uses; its standard error is kept for the program's own messages.
void quietMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths:")))
        return;
    // A picture without memory is refused with the program's own message.
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QImage: out of memory")))
        return;
    // The platform a worksheet sets its text on talks of screens and scaling it never uses.
    if (type == QtWarningMsg && context.category
        && std::strncmp(context.category, "qt.qpa", 6) == 0)
        return;
    std::fputs(qFormatLogMessage(type, context, text).toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

} // namespace

void printError(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fputs(lines.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

bool wantsWorksheet(int argc, char *argv[])
{
    bool worksheet = false;
    for (int i = 1; i < argc; ++i)
        worksheet = worksheet || std::strncmp(argv[i], "--worksheet", 11) == 0;
    return worksheet;
}

int runRenderCommand(int &argc, char **argv, const RenderCommandParts &parts)
{
    // Pictures on disk need no display, fonts nor plugins: no platform is loaded, and the
    // pictures carry the 96 dots per inch a screen-less platform gives them. PNG and BMP are
    // written by Qt's own encoders, so no image plugin is looked for either.
    // Every picture is computed in the x87 unit's extended precision, whatever the system set.
    ensureExtendedPrecision();
    systemhooks::guardStandardOutput();
    qInstallMessageHandler(quietMessages);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    const std::unique_ptr<QCoreApplication> application = parts.makeApplication(argc, argv);
    QCoreApplication &app = *application;

    // The window's messages and --help in the language asked for, else the system's as the
    // windows choose it (their sources are Russian; Qt's own texts, file errors among them,
    // stay English); numbers with the separator --lang gives, a comma without it. Known before
    // the options are read, since a lesson file's refusal is such a message.
    const std::optional<Language> asked = languageOption(app.arguments().mid(1));
    const Language language =
        asked.value_or(systemLanguage([](const char *name) { return qgetenv(name); }));
    if (language == Language::English)
        installTranslations(Language::English);
    setDecimalSeparator(QLatin1Char(asked == Language::English ? '.' : ','));

    RenderOptions options;
    try {
        options = parseRenderOptions(app.arguments().mid(1));
    } catch (const UsageError &e) {
        printError(QStringLiteral("vortella-render: %1\nTry 'vortella-render --help'.")
                       .arg(QString::fromStdString(e.what())));
        return kCommandRefused;
    } catch (const InputError &e) {
        printError(e.message());
        return kCommandRefused;
    }
    options.textLanguage = language;
    if (options.help) {
        std::fputs(renderUsage().toUtf8().constData(), stdout);
        return kCommandWritten;
    }
    if (options.version) {
        std::fputs("vortella-render " VORTELLA_VERSION "\n", stdout);
        return kCommandWritten;
    }
    // A picture's bytes would only garble the terminal.
    if (options.output == QLatin1String(kStandardOutput) && ::isatty(STDOUT_FILENO)) {
        printError(QStringLiteral("vortella-render: the standard output is a terminal; redirect "
                                  "it into a file or a pipe"));
        return kCommandRefused;
    }
    return parts.draw(options);
}

bool loadRenderModule(const char *name, const char *part,
                      const std::function<bool(QLibrary &module)> &lookup)
{
    const QString path = systemhooks::programModulePath(name);
    QLibrary module(path);
    QString reason = QFileInfo::exists(path) ? systemhooks::moduleFileDamage(path)
                                             : QStringLiteral("no such file");
    if (reason.isEmpty() && !module.load())
        reason = module.errorString().replace(QLatin1Char('\n'), QLatin1Char(' '));
    else if (reason.isEmpty() && !lookup(module))
        reason = QStringLiteral("not the %1 of this vortella-render " VORTELLA_VERSION)
                     .arg(QLatin1String(part));
    if (reason.isEmpty())
        return true;
    printError(QStringLiteral("vortella-render: cannot load its %1 %2: %3")
                   .arg(QLatin1String(part), QDir::toNativeSeparators(path), reason));
    return false;
}

int renderHandOverLayout()
{
    // The options' and the hand-over's sizes change with most changes of their members.
    return int(sizeof(RenderOptions) * 1000 + sizeof(RenderHandOver));
}

} // namespace vortella

#include "app/commandline.h"
#include "app/displayguard.h"
#include "platform/fpuprecision.h"
#include "base/language.h"
#include "platform/runtimedir.h"
#include "platform/systemhooks.h"
#include "base/systemlocale.h"
#include "hosts/widgets/messageboxdialogs.h"
#include "hosts/widgets/qtmessagepump.h"
#include "app/appowner.h"
#include "app/lessonfiles.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QScreen>
#include <QTimer>

#include <memory>

int main(int argc, char *argv[])
{
    // Every picture is computed in the x87 unit's extended precision, whatever the system set.
    vortella::ensureExtendedPrecision();
    // --help and --version need no display.
    const vortella::EnvironmentReader environment = [](const char *name) { return qgetenv(name); };
    if (const std::optional<int> status = vortella::CommandLine::answer(argc, argv, environment))
        return *status;
    // The language of every window, before any is created: --lang, else the system's.
    vortella::setProgramLanguage(vortella::CommandLine::chosenLanguage(argc, argv, environment));
    vortella::setThreadLocale(vortella::programLanguage());
    const vortella::RuntimeDir runtimeDir;
    auto displayGuard = std::make_unique<vortella::DisplayGuard>();
    QApplication app(argc, argv);
    displayGuard.reset();
    // What Qt left of the arguments must be the program's own.
    if (const QString refused = vortella::CommandLine::refusal(QCoreApplication::arguments());
        !refused.isEmpty()) {
        vortella::systemhooks::showCommandLineText(refused, true);
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("Vortella"));
    // The menu entry's name and icon, so the desktop ties the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vortella.Vortella"));
    QIcon icon;
    for (const int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/%1/vortella.png").arg(size));
    QApplication::setWindowIcon(icon);

    vortella::MessageBoxDialogs dialogs;
    vortella::QtMessagePump pump;
    vortella::AppOwner owner(dialogs, pump);
    owner.createWindows();

    vortella::MainWindow *main = owner.mainWindow();
    dialogs.setParent(main);
    if (const QScreen *screen = main->screen())
        main->fitToScreen(screen->availableGeometry());
    main->show();
    if (vortella::CommandLine::projector(QCoreApplication::arguments()))
        QTimer::singleShot(0, main, [main] { main->enterProjector(); });
    // A lesson named on the command line (a double click in the file manager) opens once the
    // window is on the screen, so its questions and note stand over it.
    if (const QString lesson = vortella::CommandLine::lessonFile(QCoreApplication::arguments());
        !lesson.isEmpty()) {
        vortella::LessonFiles *files = owner.lessonFiles();
        // Named from the folder the program was started in.
        const QString path = QFileInfo(lesson).absoluteFilePath();
        QTimer::singleShot(0, main, [files, path] { files->openLessonFile(path); });
    }
    return app.exec();
}

#include "platform/core/runtimedir.h"
#include "platform/core/systemlocale.h"
#include "platform/widgets/messageboxdialogs.h"
#include "platform/widgets/qtmessagepump.h"
#include "app/appowner.h"
#include "shell/tform1.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

int main(int argc, char *argv[])
{
    vortella::setThreadLocaleRussian();
    const vortella::RuntimeDir runtimeDir;
    QApplication app(argc, argv);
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

    vortella::TForm1 *main = owner.form1();
    dialogs.setParent(main);
    main->adjustSize();
    main->setFixedSize(main->size());
    if (const QScreen *screen = main->screen())
        main->move(screen->availableGeometry().center() - main->rect().center());
    main->show();
    return app.exec();
}

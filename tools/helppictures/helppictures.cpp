// Draws the help's pictures of the program's windows: the main window after a build with the
// start-up values, and four moments of a drag that turns the orthogonal picture (before, twice
// with the button held, after the release), side by side. The windows are the program's own,
// on Qt's offscreen platform with the windows' font, so the same program on the same system
// gives the same pixels: docs/help/make-pictures.sh calls it, and the help's check compares.
// With --projector, projector mode on a 1024 x 768 screen after the same build instead. Under
// QT_SCALE_FACTOR the main window is taken as a scaled screen shows it, in device pixels.
// Usage: vortella-help-pictures [--projector] ru|en MAIN_WINDOW.png [TURN_SEQUENCE.png]
//        vortella-help-pictures --compare EXPECTED_FOLDER MADE_FOLDER
// The first exits 77 without Tahoma (Debian's fonts-wine), the font the pictures are made
// in; the second lists each picture that differs, is missing or is not made, and exits 1 then.

#include "app/appowner.h"
#include "platform/fpuprecision.h"
#include "base/language.h"
#include "hosts/scripteddialogs.h"
#include "base/systemlocale.h"
#include "hosts/widgets/applicationsetup.h"
#include "hosts/widgets/imagecontrol.h"
#include "hosts/widgets/qtmessagepump.h"
#include "shell/core/figureturn.h"
#include "shell/mainwindow.h"
#include "shell/picturegrip.h"
#include "shell/projectorview.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTextStream>

#include <cstdio>
#include <set>

using namespace vortella;

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

QImage shot(QWidget &window)
{
    QCoreApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool save(const QImage &image, const QString &path)
{
    if (image.convertToFormat(QImage::Format_RGB888).save(path, "PNG"))
        return true;
    err() << "cannot write " << path << "\n";
    return false;
}

// The orthogonal picture turned by a drag, four moments in a 2 x 2 sheet.
QImage turnSequence(MainWindow &main)
{
    ImageControl &picture = *main.orthogonalPicture();
    PictureGrip &grip = *main.orthogonalGrip();
    ManualFrameTicker ticker;
    grip.setFrameTicker(&ticker);
    // The picture with its scroll bars and fields.
    const QRect crop(picture.mapTo(&main, QPoint(-7, -7)), QSize(350, 214));
    QPoint at(200, 40);
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), QPointF(picture.mapToGlobal(at)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(&picture, &event);
    };
    const auto frames = [&] {
        while (ticker.scheduled) {
            ticker.scheduled = false;
            grip.turn().tick();
        }
    };
    const auto moveBy = [&](QPoint step, int times) {
        for (int i = 0; i < times; ++i) {
            at += step;
            send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
            frames();
        }
    };

    std::vector<QImage> moments{shot(main).copy(crop)};
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    for (int held = 0; held < 2; ++held) {
        moveBy(QPoint(-4, 2), 10);
        moments.push_back(shot(main).copy(crop));
    }
    moveBy(QPoint(-20, 20), 1);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    frames();
    moments.push_back(shot(main).copy(crop));
    grip.setFrameTicker(nullptr);

    constexpr int kGap = 3;  // around each moment
    const QSize cell = crop.size() + QSize(2 * kGap, 2 * kGap);
    QImage sheet(2 * cell.width(), 2 * cell.height(), QImage::Format_RGB32);
    sheet.fill(QColor(0xd0, 0xd0, 0xd0));
    QPainter painter(&sheet);
    for (int i = 0; i < 4; ++i)
        painter.drawImage(QPoint(i % 2 * cell.width() + kGap, i / 2 * cell.height() + kGap),
                          moments[size_t(i)]);
    return sheet;
}

int draw(int argc, char **argv, Language language, const QStringList &outputs, bool projector)
{
    setProgramLanguage(language);
    setThreadLocale(language);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vortella"));
    // The field with the focus shows its cursor, whenever the picture is taken.
    QApplication::setCursorFlashTime(0);
    if (!loadTahoma()) {
        err() << "vortella-help-pictures: no Tahoma (Debian's fonts-wine), the pictures' font\n";
        return 77;
    }
    ScriptedDialogs dialogs;
    QtMessagePump pump;
    AppOwner owner(dialogs, pump);
    owner.createWindows();
    MainWindow &main = *owner.mainWindow();
    main.adjustSize();
    main.setFixedSize(main.size());
    main.move(0, 0);
    main.show();
    main.buildClicked();
    if (!dialogs.messages().isEmpty() || !dialogs.questions().isEmpty()) {
        err() << "vortella-help-pictures: the build said "
              << (dialogs.messages() + dialogs.questions()).join(QLatin1Char('|')) << "\n";
        return 1;
    }
    if (projector) {
        main.enterProjector();
        ProjectorView &view = *main.projector();
        view.setGeometry(0, 0, 1024, 768);
        view.redraw();
        return save(shot(view), outputs.at(0)) ? 0 : 1;
    }
    if (!save(shot(main), outputs.at(0)))
        return 1;
    if (outputs.size() > 1 && !save(turnSequence(main), outputs.at(1)))
        return 1;
    return 0;
}

// The pictures below a folder, by their paths relative to it.
std::set<QString> picturesIn(const QString &folder)
{
    std::set<QString> names;
    const QDir top(QDir(folder).absolutePath());
    QDirIterator it(top.path(), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.insert(top.relativeFilePath(it.next()));
    return names;
}

int compare(const QString &expected, const QString &made)
{
    const std::set<QString> kept = picturesIn(expected), drawn = picturesIn(made);
    int faults = 0;
    QTextStream out(stdout);
    for (const QString &name : kept) {
        if (!drawn.count(name)) {
            out << name << ": not made by the script\n";
            ++faults;
            continue;
        }
        const QImage a = QImage(QDir(expected).filePath(name)).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(QDir(made).filePath(name)).convertToFormat(QImage::Format_RGB32);
        if (a.isNull() || b.isNull() || a.size() != b.size()) {
            out << name << ": " << a.width() << " x " << a.height() << " kept, " << b.width()
                << " x " << b.height() << " made\n";
            ++faults;
            continue;
        }
        qsizetype differ = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                differ += p[x] != q[x];
        }
        if (differ) {
            out << name << ": " << differ << " pixels differ\n";
            ++faults;
        }
    }
    for (const QString &name : drawn) {
        if (!kept.count(name)) {
            out << name << ": made, but not in the help\n";
            ++faults;
        }
    }
    out << kept.size() << " pictures kept, " << faults << " differ from what the script makes\n";
    return faults ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    ensureExtendedPrecision();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() == 3 && args[0] == QLatin1String("--compare"))
        return compare(args[1], args[2]);
    const bool projector = !args.isEmpty() && args[0] == QLatin1String("--projector");
    if (projector)
        args.removeFirst();
    const std::optional<Language> language = args.isEmpty() ? std::nullopt : languageFromCode(args[0]);
    if (!language || args.size() < 2 || args.size() > 3) {
        err() << "usage: vortella-help-pictures [--projector] ru|en MAIN_WINDOW.png [TURN_SEQUENCE.png]\n"
                 "       vortella-help-pictures --compare EXPECTED_FOLDER MADE_FOLDER\n";
        return 2;
    }
    return draw(argc, argv, *language, args.mid(1), projector);
}

// The About window as the main window's menu shows it, and the help item.

#include "hosts/scripteddesktop.h"
#include "shell/formfixture.h"
#include "views/core/credits.h"
#include "views/aboutwindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortella;
using vortella::testing::FormFixture;

namespace {

// findChild() gives null when no action carries that object name, and the callers call trigger()
// on the result unchecked, so the name has to match the menu item's object name exactly.
QAction *menuItem(MainWindow *form, const char *name)
{
    return form->findChild<QAction *>(QString::fromLatin1(name));
}

// The folder must exist already, since opening for writing creates the file and not the path to
// it. A failed QVERIFY fails the test but returns from touch alone, so the caller carries on.
void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("ITSF");
}

} // namespace

class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void createdHiddenShownByMenu()
    {
        FormFixture fx;
        AboutWindow *about = fx.owner.aboutWindow();
        QVERIFY(about);
        QVERIFY(!about->isVisible());

        menuItem(fx.form, "About2")->trigger();
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        QCOMPARE(about->windowTitle(), QStringLiteral("About Vortella"));
        QCOMPARE(about->size(), QSize(291, 155));
        QCOMPARE(about->palette().color(QPalette::Window), QColor(212, 208, 200));
        QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));

        // Closed by its title bar, it is hidden and shown again unchanged.
        about->close();
        QVERIFY(!about->isVisible());
        fx.form->showAboutWindow();
        QVERIFY(about->isVisible());
        QCOMPARE(findLabel(*about, 1)->text(), creditLines().front());
    }

    void picture()
    {
        FormFixture fx;
        const QLabel *image =
            findControl<QLabel>(*fx.owner.aboutWindow(), QStringLiteral("Image1"));
        QCOMPARE(image->geometry(), QRect(8, 8, 65, 51));
        const QImage picture = image->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(65, 51));
        QCOMPARE(picture.depth(), 32);  // a 24-bit file, held as RGB32
        QVERIFY(!picture.hasAlphaChannel());
        // Not blank: the figure's curve crosses the white background.
        QVERIFY(picture.pixelColor(0, 0) != picture.pixelColor(32, 25)
                || picture.pixelColor(0, 0) != picture.pixelColor(20, 12));
    }

    void creditLabels_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QPoint>("position");
        // The first three lines stand beside the picture, which ends at x = 8 + 65 = 73, and the
        // other four below it, as it ends at y = 8 + 51 = 59. Rows are 21 apart, the label height,
        // so they touch without overlapping: 7 + 21 = 28.
        const QPoint positions[] = {{90, 7},  {90, 28},  {90, 49}, {10, 70},
                                    {10, 91}, {10, 112}, {10, 133}};
        for (int line = 1; line <= 7; ++line)
            QTest::addRow("line %d", line) << line << positions[line - 1];
    }
    void creditLabels()
    {
        QFETCH(int, line);
        QFETCH(QPoint, position);
        FormFixture fx;
        QFile plain(QStringLiteral(VORTELLA_CREDITS));
        QVERIFY(plain.open(QIODevice::ReadOnly | QIODevice::Text));
        // Text mode turns CR LF into LF, so no line keeps a stray CR. A newline at the end of the
        // file leaves an extra empty element, which does no harm here because at() reads elements
        // 0 to 6.
        const QStringList expected = QString::fromUtf8(plain.readAll()).split(QLatin1Char('\n'));

        const QLabel *label = findLabel(*fx.owner.aboutWindow(), line);
        // geometry() is relative to the parent, so the positions are the window's own coordinates
        // if the window is the direct parent.
        QCOMPARE(label->parentWidget(), fx.owner.aboutWindow());
        QCOMPARE(label->geometry(), QRect(position, QSize(300, 21)));
        QCOMPARE(label->text(), expected.at(line - 1));
        // The window is not shown in this test, so isVisible() would be false for a good label
        // too; isHidden() is true just for one that is hidden itself.
        QVERIFY(!label->isHidden());
        QVERIFY(label->isEnabled());
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // The help is the file beside the program, whatever the current directory holds; each
    // way of opening it is tried in turn, and when none works the user is told which file.
    void help_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("pagesThere");
        // programs, files and browser say which kind of request the scripted desktop accepts:
        // start, open or browse. requests lists what is asked of it, in order, the refused ones
        // included.
        QTest::addColumn<bool>("programs");
        QTest::addColumn<bool>("files");
        QTest::addColumn<bool>("browser");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QString>("message");
        // Windows' own help viewer takes the file and page in its own form.
#if defined(_WIN32)
        const QString start = QStringLiteral("start hh.exe {nativechm}::/newitem2.htm");
#else
        const QString start = QStringLiteral("start xchm file:{chm}#xchm:/newitem2.html");
#endif
        const QString open = QStringLiteral("open {chm}");
        const QString browse = QStringLiteral("browse {pages}/newitem2.htm");
        const QString cannot = QStringLiteral("Внимание! Не удалось открыть файл справки\r{chm}\r"
                                              "Установите программу просмотра справки в формате CHM, например xchm.");
        const QString missing = QStringLiteral("Внимание! Файл справки не найден:\r{chm}");
        QTest::newRow("viewer") << true << true << true << true << true << QStringList{start}
                                << QString();
        // The start is refused but still recorded, the open succeeds, and the browser is not asked
        // though it would have accepted.
        QTest::newRow("desktop handler")
            << true << true << false << true << true << QStringList{start, open} << QString();
        QTest::newRow("browser") << true << true << false << false << true
                                 << QStringList{start, open, browse} << QString();
        QTest::newRow("nothing works") << true << true << false << false << false
                                       << QStringList{start, open, browse} << cannot;
        // Without the pages there is nothing to browse, so the requests stop after open.
        QTest::newRow("no pages, nothing works")
            << true << false << false << false << false << QStringList{start, open} << cannot;
        // The viewer and the desktop handler would both accept, but they are not asked for a file
        // that is not there.
        QTest::newRow("no help file, pages in browser")
            << false << true << true << true << true << QStringList{browse} << QString();
        QTest::newRow("no help at all")
            << false << false << true << true << true << QStringList{} << missing;
    }
    void help()
    {
        QFETCH(bool, fileThere);
        QFETCH(bool, pagesThere);
        QFETCH(bool, programs);
        QFETCH(bool, files);
        QFETCH(bool, browser);
        QFETCH(QStringList, requests);
        QFETCH(QString, message);

        // The program's folder is the test's own; the help there is planted for the test.
        const QString programDir = QCoreApplication::applicationDirPath();
        const QString chm = programDir + QStringLiteral("/vortella.chm");
        const QString pages = programDir + QStringLiteral("/help");
        // A check that fails returns from the function before the clean-up below, so files left by
        // an earlier run are removed before this row's are planted.
        QFile::remove(chm);
        QDir(pages).removeRecursively();
        if (fileThere)
            touch(chm);
        if (pagesThere) {
            QVERIFY(QDir().mkpath(pages));
            touch(pages + QStringLiteral("/newitem2.htm"));
        }

        // A current directory elsewhere, with a help file and pages of its own.
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        touch(elsewhere.filePath(QStringLiteral("vortella.chm")));
        QVERIFY(QDir(elsewhere.path()).mkpath(QStringLiteral("help")));
        touch(elsewhere.filePath(QStringLiteral("help/newitem2.htm")));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));

        FormFixture fx;
        ScriptedDesktop desktop;
        desktop.programs = programs;
        desktop.files = files;
        desktop.browser = browser;
        fx.owner.setDesktop(desktop);
        menuItem(fx.form, "N2")->trigger();
        // Put back before the comparisons, since a failing QCOMPARE returns at once: later rows
        // would otherwise start in a temporary folder that has been deleted, with planted help
        // left in the program's folder.
        QDir::setCurrent(before);
        QFile::remove(chm);
        QDir(pages).removeRecursively();

        // The braces keep the placeholders apart: {chm} does not occur inside {nativechm}, so the
        // order of these replacements does not matter. On Windows the native form has backslashes.
        requests.replaceInStrings(QStringLiteral("{nativechm}"), QDir::toNativeSeparators(chm));
        requests.replaceInStrings(QStringLiteral("{chm}"), chm);
        requests.replaceInStrings(QStringLiteral("{pages}"), pages);
        QCOMPARE(desktop.requests(), requests);
        if (message.isEmpty())
            QCOMPARE(fx.dialogs.messages(), QStringList());
        else
            QCOMPARE(fx.dialogs.messages(), QStringList{message.replace(QStringLiteral("{chm}"), chm)});
    }
};

QTEST_MAIN(TestAboutWindow)
#include "test_aboutwindow.moc"

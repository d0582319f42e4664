// The window «Измерения» in the real program: its menu item and shortcut, the table that
// follows every drawing of the orthogonal picture (a build, a lesson, a sweep's frame) in the
// main window's units, and the marks, which stay off the picture's own pixels unless it is
// saved with them on purpose.

#include "animation/sweepfixture.h"
#include "app/lessonfiles.h"

#include "measure/core/figuremarks.h"
#include "measure/measuremarksoverlay.h"
#include "measure/measurewindow.h"
#include "hosts/widgets/imagecontrol.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <set>

using namespace vortella;
using namespace vortella::testing;

namespace {

// The value and the other units' value of a row, by its key; empty when the row is absent.
QStringList rowOf(MeasureWindow &w, const char *key)
{
    QTreeWidget *t = w.table();
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = t->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toString() == QLatin1String(key))
            return {item->text(1), item->text(2)};
    }
    return {};
}

const QColor kMarkColor(255, 110, 0);

int markPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)) == kMarkColor;
    return n;
}

} // namespace

class TestMeasureWindow : public QObject
{
    Q_OBJECT

private slots:
    void testMenuItem();
    void testFollowsBuildsAndUnits();
    void testFollowsSweepFrames();
    void testMarksStayOffThePicture();
    void testMarksGoWithTheWindow();
    void testNearlyExactSweepFrameIsExact();
};

void TestMeasureWindow::testMenuItem()
{
    FormFixture f;
    QStringList bar;
    for (const QAction *a : f.form->menuBar()->actions())
        bar << a->text();
    QCOMPARE(bar.mid(bar.indexOf(QStringLiteral("Звук")), 2), (QStringList{"Звук", "Измерения"}));
    QAction *item = f.form->findChild<QAction *>(QStringLiteral("MeasureItem"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    MeasureWindow *w = f.owner.measureWindow();
    QVERIFY(w->isHidden());
    item->trigger();
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Vortella - Измерения"));
    // Before a build: one line saying how to get readouts.
    QCOMPARE(w->table()->topLevelItemCount(), 1);
    QVERIFY(!w->saveButton()->isEnabled());
    QVERIFY(!w->copyButton()->isEnabled());
}

void TestMeasureWindow::testFollowsBuildsAndUnits()
{
    FormFixture f;
    MeasureWindow &w = *f.owner.measureWindow();
    // Shown after the build: a hidden window catches up when it opens.
    f.form->buildClicked();
    QVERIFY(rowOf(w, "beatFrequency").isEmpty());
    w.show();
    // The start-up values: beats of 0.1 rad/s, the interval in periods of 2π/10 s.
    QCOMPARE(rowOf(w, "beatFrequency"), (QStringList{"0,1 рад/с", "0,0159155 Гц"}));
    QCOMPARE(rowOf(w, "beatPeriod"), (QStringList{"100 пер.", "62,8319 с"}));
    QCOMPARE(rowOf(w, "ratio").value(0), QStringLiteral("около 1 : 1"));
    // The main window's switches change the units at once.
    f.setUnits(Hertz | Seconds);
    QCOMPARE(rowOf(w, "beatFrequency"), (QStringList{"0,0159155 Гц", "0,1 рад/с"}));
    QCOMPARE(rowOf(w, "beatPeriod"), (QStringList{"62,8319 с", "100 пер."}));
    f.setUnits(Circular);

    // A build of other values; a refused one changes nothing.
    f.setTexts({"3=20", "5=30"});
    f.form->buildClicked();
    QCOMPARE(rowOf(w, "ratio").value(0), QStringLiteral("2 : 3"));
    QCOMPARE(rowOf(w, "shape").value(0), QStringLiteral("замкнутая кривая 2 : 3"));
    f.setTexts({"3=abc"});
    f.form->buildClicked();
    QCOMPARE(rowOf(w, "ratio").value(0), QStringLiteral("2 : 3"));

    // A lesson's values come with its build.
    f.owner.lessonFiles()->openLessonFile(QStringLiteral(VORTELLA_EXAMPLES "/04-ellipse.vortella"));
    QCOMPARE(rowOf(w, "deltaPhi"), (QStringList{"-45 град.", "-0,785398 рад"}));
    QCOMPARE(rowOf(w, "clockwise").value(0), QStringLiteral("по часовой стрелке"));
    QVERIFY(!rowOf(w, "amplitude").isEmpty());
    // Each value explains itself on hover.
    for (int i = 0; i < w.table()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = w.table()->topLevelItem(i);
        if (!item->data(0, Qt::UserRole).toString().isEmpty())
            QVERIFY(!item->toolTip(1).isEmpty());
    }
    QVERIFY(w.plot()->readouts());

    // «Копировать»: the table as text, as vortella-render --measure prints it.
    w.copyButton()->click();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.contains(QStringLiteral("\n  Разность фаз Δφ: -45 град. (-0,785398 рад)\n")),
             qPrintable(copied));
}

void TestMeasureWindow::testFollowsSweepFrames()
{
    SweepFixture f;
    MeasureWindow &w = *f.owner.measureWindow();
    w.show();
    std::set<QString> beats;
    QObject::connect(&w.overlay(), &MeasureMarksOverlay::shownChanged, &w,
                     [&] { beats.insert(rowOf(w, "beatFrequency").value(0)); });
    // The default sweep: w1 from 10 to 10.5 in 100 steps, a new beat frequency every frame.
    f.sweepWindow->startClicked();
    QCOMPARE(f.frames.size(), size_t(101));
    QVERIFY2(beats.size() >= 100, qPrintable(QString::number(beats.size())));
    QVERIFY(beats.count(QStringLiteral("0,5 рад/с")));
}

void TestMeasureWindow::testMarksStayOffThePicture()
{
    FormFixture f;
    MeasureWindow &w = *f.owner.measureWindow();
    w.show();
    ImageControl &picture = *f.form->orthogonalPicture();
    f.setTexts({"3=20", "5=30", "18=0", "17=0"});
    f.form->buildClicked();
    const QImage drawn = *picture.shownImage();
    QCOMPARE(w.overlay().absence(), MeasureMarksOverlay::Absence::Off);
    QVERIFY(markPixels(picture.grab().toImage()) == 0);

    w.marksBox()->setChecked(true);
    QCOMPARE(w.overlay().absence(), MeasureMarksOverlay::Absence::None);
    const measure::FigureMarks marks = w.overlay().marks();
    QCOMPARE(marks.sideTouches.size(), size_t(4));
    QCOMPARE(marks.topTouches.size(), size_t(6));
    // On the screen, not in the picture: the drawing's bytes are what they were.
    QVERIFY(markPixels(picture.grab().toImage()) > 50);
    QVERIFY(*picture.shownImage() == drawn);

    // Turned away from the plane figure: no marks, and the note says why.
    f.setTexts({"18=10"});
    QCOMPARE(w.overlay().absence(), MeasureMarksOverlay::Absence::Turned);
    QVERIFY(markPixels(picture.grab().toImage()) == 0);
    QVERIFY(w.marksNote()->text().contains(QStringLiteral("Alfa = 0")));
    QVERIFY(!w.saveButton()->isEnabled());
    f.setTexts({"18=0"});

    // «Сохранить с отметками»: the picture with the marks, whole, in the file named.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("marked.png"));
    f.dialogs.queueFileName(path);
    w.saveButton()->click();
    QVERIFY2(f.dialogs.messages().isEmpty(), qPrintable(f.dialogs.messages().join(QLatin1Char('|'))));
    const QImage saved(path);
    QCOMPARE(saved.size(), drawn.size());
    QVERIFY(markPixels(saved) > 50);
    // A folder that is not there: said, nothing written.
    f.dialogs.queueFileName(dir.filePath(QStringLiteral("none/marked.png")));
    w.saveButton()->click();
    QCOMPARE(f.dialogs.messages().size(), qsizetype(1));
}

// Closing the window takes its marks off the picture; opening it again puts them back as its
// box says. «Сохранить с отметками» is there only while the marks are.
void TestMeasureWindow::testMarksGoWithTheWindow()
{
    FormFixture f;
    MeasureWindow &w = *f.owner.measureWindow();
    ImageControl &picture = *f.form->orthogonalPicture();
    f.setTexts({"3=20", "5=30", "18=0", "17=0"});
    f.form->buildClicked();
    w.show();
    QVERIFY(!w.saveButton()->isEnabled());  // the box off at Alfa = Beta = 0
    w.marksBox()->setChecked(true);
    QVERIFY(w.saveButton()->isEnabled());
    QVERIFY(markPixels(picture.grab().toImage()) > 50);

    w.close();
    QCOMPARE(w.overlay().absence(), MeasureMarksOverlay::Absence::Off);
    QVERIFY(markPixels(picture.grab().toImage()) == 0);
    w.show();
    QVERIFY(w.marksBox()->isChecked());
    QCOMPARE(w.overlay().absence(), MeasureMarksOverlay::Absence::None);
    QVERIFY(markPixels(picture.grab().toImage()) > 50);
    QVERIFY(w.saveButton()->isEnabled());

    // Unticked while open, it stays off through a close and an opening.
    w.marksBox()->setChecked(false);
    QVERIFY(!w.saveButton()->isEnabled());
    w.hide();
    w.show();
    QCOMPARE(w.overlay().absence(), MeasureMarksOverlay::Absence::Off);
    QVERIFY(markPixels(picture.grab().toImage()) == 0);
    QVERIFY(!w.saveButton()->isEnabled());
}

// The default sweep of the 2 : 3 lesson ends at w1 = 10.5 by sums of steps that miss it by
// rounding: the frame reads as 10.5 typed, an exact 7 : 20 without drift.
void TestMeasureWindow::testNearlyExactSweepFrameIsExact()
{
    SweepFixture f;
    f.owner.lessonFiles()->openLessonFile(QStringLiteral(VORTELLA_EXAMPLES "/06-ratio-2-3.vortella"));
    MeasureWindow &w = *f.owner.measureWindow();
    w.show();
    f.sweepWindow->startClicked();
    QCOMPARE(f.frames.size(), size_t(101));
    QCOMPARE(rowOf(w, "shape").value(0), QStringLiteral("замкнутая кривая 7 : 20"));
    QCOMPARE(rowOf(w, "driftPeriod").value(0), QStringLiteral("нет: отношение точное"));
    QCOMPARE(rowOf(w, "driftOverInterval").value(0), QStringLiteral("0 циклов"));
}

QTEST_MAIN(TestMeasureWindow)
#include "test_measurewindow.moc"

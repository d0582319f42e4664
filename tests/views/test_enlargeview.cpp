// The enlarged view window through the real windows: opening from the main window's pictures,
// the delayed redraw, the minimum size, the save button's layout and captions, saving and
// copying, and handlers run nested inside its drawing.

#include "shell/formfixture.h"

#include "base/sharedmessages.h"
#include "hosts/widgets/imagecontrol.h"
#include "print/core/vectorfile.h"
#include "render/drawingmode.h"
#include "views/core/enlargerules.h"
#include "base/userfolders.h"
#include "views/core/picturesave.h"
#include "views/enlargedview.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <numbers>

#if !defined(_WIN32)
#include "files/filesizelimit.h"
#endif

using namespace vortella;
using namespace vortella::testing;

namespace {

// An interval no test run reaches (a day): the timer only tells whether a tick is due.
constexpr int kManualTicks = 24 * 60 * 60 * 1000;  // ms

// Time that moves only when the test moves it.
class HandClock : public MonotonicClock
{
public:
    std::chrono::nanoseconds now() const override { return at; }
    std::chrono::nanoseconds at{std::chrono::hours(1)};
};

// The view's controls by the object names outside tools see.
ImageControl *pictureOf(const EnlargedView *view)
{
    return findControl<ImageControl>(*view, QStringLiteral("Image1"));
}
QFrame *buttonPanelOf(const EnlargedView *view)
{
    return findControl<QFrame>(*view, QStringLiteral("Panel1"));
}
QPushButton *saveButtonOf(const EnlargedView *view)
{
    return findButton(*view, 1);
}
QTimer *redrawTimerOf(const EnlargedView *view)
{
    return view->findChild<QTimer *>(QStringLiteral("Timer1"));
}

// Answers the save dialog from a script and records that it was asked.
class ScriptedSaveName : public SaveNameDialog
{
public:
    QString saveFileName(const QString &filter, const QString &folder) override
    {
        filters.append(filter);
        folders.append(folder);
        return answer;
    }
    // The type left chosen: the one at `type` of the list (0, the first, as the dialog starts).
    QString saveFileName(const QString &list, QString &selectedFilter,
                         const QString &folder) override
    {
        selectedFilter = list.split(QStringLiteral(";;")).value(type);
        return saveFileName(list, folder);
    }
    QString answer;
    QStringList filters;
    QStringList folders;
    int type = 0;
};

// The image as 32-bit pixels, for pixel-equal comparisons across formats.
QImage rgb32(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestEnlargeView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void testCreatedHidden();
    void testBeforeFirstBuild();
    void testOpenDrawsOnceAfterInterval_data();
    void testOpenDrawsOnceAfterInterval();
    void testResizeSeriesGivesOneDrawing();
    void testRedrawNeverEarly();
    void testPictureFitsEachSize();
    void testMinimumSize_data();
    void testMinimumSize();
    void testButtonLayout_data();
    void testButtonLayout();
    void testWideningRestoresFullCaption();
    void testCaptions_data();
    void testCaptions();
    void testButtonCaptionDuringDrawing_data();
    void testButtonCaptionDuringDrawing();
    void testSaveNames_data();
    void testSaveNames();
    void testSaveVector_data();
    void testSaveVector();
    void testSaveCancelled();
    void testSaveStartsInPicturesThenWhereLastSaved();
    void testSaveFailureIsReported_data();
    void testSaveFailureIsReported();
    void testFailedSaveKeepsOldFile();
    void testReplacingChangedName();
    void testCopyToClipboard();
    void testNothingBeforeFirstPicture();
    void testNestedTick();
    void testResizeDuringDrawing();
    void testCloseDuringDrawing();
    void testMainBuildDuringDrawing();

private:
    // A build with the start-up values but the given step in periods (the default 0,01 gives
    // 5000 steps; a drawing pumps every 5000 points).
    void build(const QString &step = QStringLiteral("0,1"));
    // Clicks a picture of the main window, as the user does.
    void clickPicture(bool orthogonal);
    // Clicks and draws at once, without waiting for the timer.
    void openAndDraw(bool orthogonal);
    // Arms the pump to run body once, from inside the next drawing's first pump.
    void onceInsideDrawing(std::function<void()> body);

    std::unique_ptr<FormFixture> f;
    EnlargedView *view = nullptr;
    ScriptedSaveName names;
};

void TestEnlargeView::init()
{
    f = std::make_unique<FormFixture>();
    view = f->owner.enlargedView();
    // The timer never fires on its own: each test gives the ticks it means, so a drawing that
    // a busy machine slows past any interval gets no extra, nested tick.
    view->setTimerInterval(kManualTicks);
    view->setSaveDialog(&names);
    names = ScriptedSaveName();
}

void TestEnlargeView::cleanup()
{
    f->pump.hook = nullptr;
    f.reset();
    view = nullptr;
}

void TestEnlargeView::build(const QString &step)
{
    f->setTexts({QStringLiteral("16=") + step});
    f->form->buildClicked();
    QVERIFY(f->model().dataReady);
    f->dialogs.clear();
}

void TestEnlargeView::clickPicture(bool orthogonal)
{
    QWidget *picture = orthogonal ? f->form->orthogonalPicture() : f->form->dimetricPicture();
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
}

void TestEnlargeView::openAndDraw(bool orthogonal)
{
    clickPicture(orthogonal);
    QVERIFY(redrawTimerOf(view)->isActive());
    view->redrawTimerFired();
}

void TestEnlargeView::onceInsideDrawing(std::function<void()> body)
{
    auto fired = std::make_shared<bool>(false);
    f->pump.hook = [fired, body = std::move(body)] {
        if (*fired)
            return;
        *fired = true;
        body();
    };
}

void TestEnlargeView::testCreatedHidden()
{
    QVERIFY(view->isHidden());
    QCOMPARE(view->windowTitle(), QStringLiteral("Form2"));
    QVERIFY(!redrawTimerOf(view)->isActive());
    QVERIFY(f->model().stopRequested);
    QCOMPARE(view->size(), QSize(688, 449));
    QCOMPARE(view->pos(), QPoint(219, 193));
    view->show();
    QCOMPARE(pictureOf(view)->size(), QSize(688, 414));
    QCOMPARE(buttonPanelOf(view)->height(), 35);
    QCOMPARE(saveButtonOf(view)->text(), QStringLiteral("Сохранить изображение"));
}

void TestEnlargeView::testBeforeFirstBuild()
{
    clickPicture(false);
    clickPicture(true);
    QCOMPARE(f->dialogs.messages(), QStringList(2, kNoDataMessage));
    QVERIFY(view->isHidden());
    QVERIFY(!redrawTimerOf(view)->isActive());
    QVERIFY(!f->model().enlargeDimetric && !f->model().enlargeOrthogonal);
}

void TestEnlargeView::testOpenDrawsOnceAfterInterval_data()
{
    QTest::addColumn<bool>("orthogonal");
    QTest::addColumn<QString>("caption");
    QTest::newRow("dimetric") << false << QStringLiteral("Диметрическая проекция");
    QTest::newRow("orthogonal") << true << QStringLiteral("Ортогональная проекция");
}

void TestEnlargeView::testOpenDrawsOnceAfterInterval()
{
    QFETCH(bool, orthogonal);
    QFETCH(QString, caption);
    build();
    f->form->dimetricPicture()->attach(std::make_shared<QImage>(8, 8, QImage::Format_RGB32));
    pictureOf(view)->attach(std::make_shared<QImage>(8, 8, QImage::Format_RGB32));
    f->model().fitScaleValid = true;
    QSignalSpy drawn(view, &EnlargedView::drawingEnded);

    clickPicture(orthogonal);
    QVERIFY(view->isVisible());
    QCOMPARE(view->windowTitle(), caption);
    QCOMPARE(f->model().enlargeOrthogonal, orthogonal);
    QCOMPARE(f->model().enlargeDimetric, !orthogonal);
    QCOMPARE(f->model().fitScaleValid, !orthogonal);
    QVERIFY(!pictureOf(view)->shownImage());  // the old picture is gone at once
    QVERIFY(redrawTimerOf(view)->isActive());
    QCOMPARE(drawn.count(), 0);

    view->redrawTimerFired();  // the tick one interval later
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(drawn.at(0).at(0).toSize(), pictureOf(view)->size());
    QCOMPARE(pictureOf(view)->shownImage()->size(), pictureOf(view)->size());
    QVERIFY(!redrawTimerOf(view)->isActive());
    QCOMPARE(view->windowTitle(), caption);
    QVERIFY(f->dialogs.messages().isEmpty());
}

void TestEnlargeView::testResizeSeriesGivesOneDrawing()
{
    build();
    clickPicture(true);
    QSignalSpy drawn(view, &EnlargedView::drawingEnded);
    for (int w : {300, 420, 510, 640, 777}) {
        view->resize(w, 500);
        QCoreApplication::processEvents();
        QVERIFY(redrawTimerOf(view)->isActive());
    }
    QCOMPARE(drawn.count(), 0);
    view->redrawTimerFired();
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(drawn.at(0).at(0).toSize(), QSize(777, 465));
    QCOMPARE(pictureOf(view)->shownImage()->size(), QSize(777, 465));
    QVERIFY(!redrawTimerOf(view)->isActive());  // no second drawing follows
}

void TestEnlargeView::testRedrawNeverEarly()
{
    // The timer is a precise one, and however early it comes, the redraw waits for the whole
    // second after the last resize on the clock; what is left is waited for in whole
    // milliseconds, rounded up.
    using namespace std::chrono_literals;
    QCOMPARE(redrawTimerOf(view)->timerType(), Qt::PreciseTimer);
    HandClock clock;
    view->setClock(&clock);
    view->setTimerInterval(1000);
    build();
    clickPicture(true);
    QSignalSpy drawn(view, &EnlargedView::drawingEnded);
    clock.at += 969ms;  // as early as a coarse timer was seen to come
    view->redrawTimerTimedOut();
    QCOMPARE(drawn.count(), 0);
    QVERIFY(redrawTimerOf(view)->isActive());
    QCOMPARE(redrawTimerOf(view)->interval(), 31);
    // A resize meanwhile starts the second anew.
    view->resize(500, 400);
    QCoreApplication::processEvents();
    QCOMPARE(redrawTimerOf(view)->interval(), 1000);
    clock.at += 999ms + 500us;
    view->redrawTimerTimedOut();
    QCOMPARE(drawn.count(), 0);
    QCOMPARE(redrawTimerOf(view)->interval(), 1);
    clock.at += 500us;
    view->redrawTimerTimedOut();
    QCOMPARE(drawn.count(), 1);
    QVERIFY(!redrawTimerOf(view)->isActive());
    view->setClock(nullptr);
}

// The columns of the picture that hold anything but the white background.
static int drawnWidth(const QImage &image)
{
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last - first + 1;
}

void TestEnlargeView::testPictureFitsEachSize()
{
    build();
    const double mainBaseScale = f->model().ortBaseScale;
    QVERIFY(f->model().fitScaleValid);
    clickPicture(true);
    view->resize(400, 335);
    QCoreApplication::processEvents();
    view->redrawTimerFired();
    const int small = drawnWidth(*pictureOf(view)->shownImage());
    view->resize(800, 635);
    QCoreApplication::processEvents();
    view->redrawTimerFired();
    const int large = drawnWidth(*pictureOf(view)->shownImage());
    // Twice the picture, twice the figure (give or take a pixel of rounding and line ends).
    QVERIFY2(std::abs(large - 2 * small) <= 3, qPrintable(QStringLiteral("%1 %2").arg(small).arg(large)));
    // The main window keeps its own fit: cleared by the click, its base scale untouched.
    QVERIFY(!f->model().fitScaleValid);
    QCOMPARE(f->model().ortBaseScale, mainBaseScale);
}

void TestEnlargeView::testMinimumSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("after");
    QTest::newRow("narrow") << QSize(99, 300) << QSize(110, 110);
    QTest::newRow("low") << QSize(300, 99) << QSize(110, 110);
    QTest::newRow("both") << QSize(40, 40) << QSize(110, 110);
    QTest::newRow("at the limit") << QSize(100, 100) << QSize(100, 100);
}

void TestEnlargeView::testMinimumSize()
{
    QFETCH(QSize, size);
    QFETCH(QSize, after);
    build();
    openAndDraw(true);
    f->dialogs.clear();
    view->resize(size);
    QCoreApplication::processEvents();
    view->redrawTimerFired();
    QCOMPARE(view->size(), after);
    const bool reset = after != size;
    QCOMPARE(f->dialogs.messages(),
             reset ? QStringList{enlarge::kMinimumSizeMessage} : QStringList());
    // Setting the size is a resize too: another drawing follows one interval later.
    QCOMPARE(redrawTimerOf(view)->isActive(), reset);
}

void TestEnlargeView::testButtonLayout_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("left");
    const QString full = QStringLiteral("Сохранить изображение");
    const QString narrow = QStringLiteral("Save");
    QTest::newRow("100") << 100 << 100 << narrow << 0;
    QTest::newRow("150") << 150 << 150 << narrow << 0;
    QTest::newRow("168") << 168 << 168 << narrow << 0;
    QTest::newRow("169") << 169 << 169 << full << 0;  // 84.5 and 84.5 both round to 84
    QTest::newRow("171") << 171 << 169 << full << 2;  // 85.5 -> 86, 84.5 -> 84
    QTest::newRow("300") << 300 << 169 << full << 66;
    QTest::newRow("301") << 301 << 169 << full << 66;  // 150.5 -> 150
}

void TestEnlargeView::testButtonLayout()
{
    QFETCH(int, panel);
    QFETCH(int, width);
    QFETCH(QString, caption);
    QFETCH(int, left);
    view->show();
    view->resize(panel, 300);
    QCoreApplication::processEvents();
    QCOMPARE(buttonPanelOf(view)->width(), panel);
    view->redrawTimerFired();  // before a build: lays out the button, then refuses
    QCOMPARE(f->dialogs.messages(), QStringList{kNoDataMessage});
    QCOMPARE(saveButtonOf(view)->width(), width);
    QCOMPARE(saveButtonOf(view)->text(), caption);
    QCOMPARE(saveButtonOf(view)->x(), left);
}

void TestEnlargeView::testWideningRestoresFullCaption()
{
    view->show();
    for (auto [panel, caption] : {std::pair{150, QStringLiteral("Save")},
                                  std::pair{140, QStringLiteral("Save")},
                                  std::pair{400, QStringLiteral("Сохранить изображение")}}) {
        view->resize(panel, 300);
        QCoreApplication::processEvents();
        view->redrawTimerFired();
        QCOMPARE(saveButtonOf(view)->text(), caption);
    }
    QCOMPARE(saveButtonOf(view)->width(), 169);
    QCOMPARE(saveButtonOf(view)->x(), 116);
}

void TestEnlargeView::testCaptions_data()
{
    QTest::addColumn<bool>("orthogonal");
    QTest::addColumn<bool>("oscilloscope");
    QTest::addColumn<double>("alfa");
    QTest::addColumn<double>("beta");
    QTest::addColumn<QString>("caption");
    const QString ort = QStringLiteral("Ортогональная проекция");
    const QString osc = QStringLiteral("Режим эмуляции осциллографа");
    QTest::newRow("dimetric, oscilloscope")
        << false << true << 0.0 << 0.0 << QStringLiteral("Диметрическая проекция");
    QTest::newRow("orthogonal") << true << false << 0.0 << 0.0 << ort;
    QTest::newRow("oscilloscope, angles 0") << true << true << 0.0 << 0.0 << osc;
    QTest::newRow("oscilloscope, alfa off 0") << true << true << 1e-300 << 0.0 << ort;
    QTest::newRow("oscilloscope, beta off 0") << true << true << 0.0 << std::numbers::pi / 4 << ort;
}

void TestEnlargeView::testCaptions()
{
    QFETCH(bool, orthogonal);
    QFETCH(bool, oscilloscope);
    QFETCH(double, alfa);
    QFETCH(double, beta);
    QFETCH(QString, caption);
    build();
    clickPicture(orthogonal);
    f->owner.drawingMode().oscilloscope = oscilloscope;
    f->model().alfa = alfa;
    f->model().beta = beta;
    view->setWindowTitle(QString());
    view->redrawTimerFired();
    QCOMPARE(view->windowTitle(), caption);
}

void TestEnlargeView::testButtonCaptionDuringDrawing_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("caption");
    QTest::newRow("full") << 600 << QStringLiteral("Сохранить изображение");
    QTest::newRow("narrow") << 150 << QStringLiteral("Save");
}

void TestEnlargeView::testButtonCaptionDuringDrawing()
{
    QFETCH(int, width);
    QFETCH(QString, caption);
    build(QStringLiteral("0,005"));  // 10 000 steps: the drawing pumps
    clickPicture(false);
    view->resize(width, 300);
    QCoreApplication::processEvents();
    QString during;
    onceInsideDrawing([&] { during = saveButtonOf(view)->text(); });
    view->redrawTimerFired();
    QCOMPARE(during, QStringLiteral("Подождите, пожалуйста!"));
    QCOMPARE(saveButtonOf(view)->text(), caption);
    QVERIFY(f->model().stopRequested);
}

void TestEnlargeView::testSaveNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "plot" << "plot.bmp";
    QTest::newRow("png") << "plot.png" << "plot.bmp";
    QTest::newRow("upper-case bmp") << "plot.BMP" << "plot.bmp";
    QTest::newRow("two dots") << "plot.v2.png" << "plot.v2.bmp";
    QTest::newRow("dots in the folder") << "run.1/plot" << "run.1/plot.bmp";
    QTest::newRow("trailing dot") << "plot." << "plot.bmp";
}

void TestEnlargeView::testSaveNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("run.1")));
    build();
    openAndDraw(true);
    f->dialogs.clear();
    names.answer = dir.filePath(chosen);

    QTest::mouseClick(saveButtonOf(view), Qt::LeftButton);
    // The bitmap first, chosen as the dialog opens; the vector forms after it.
    QCOMPARE(names.filters.size(), 1);
    QStringList types{QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("Рисунок SVG (*.svg)"),
                      QStringLiteral("Документ PDF (*.pdf)"),
                      QStringLiteral("Рисунок SVG для чёрно-белой печати (*.svg)"),
                      QStringLiteral("Документ PDF для чёрно-белой печати (*.pdf)")};
    if (!svgAvailable())  // a build without Qt SVG offers PDF only
        types = QStringList{types[0], types[2], types[4]};
    QCOMPARE(names.filters[0].split(QStringLiteral(";;")), types);
    QVERIFY(f->dialogs.messages().isEmpty());
    QVERIFY(f->dialogs.questions().isEmpty());
    const QString path = dir.filePath(written);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(30);
    QCOMPARE(header.left(2), QByteArray("BM"));
    QCOMPARE(int(header.at(28)), 24);  // bits a pixel
    file.close();
    const QImage back(path);
    QCOMPARE(back.size(), pictureOf(view)->size());
    QCOMPARE(rgb32(back), rgb32(*pictureOf(view)->shownImage()));
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

void TestEnlargeView::testSaveVector_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("begins");
    QTest::addColumn<bool>("dashed");
    QTest::newRow("svg") << 1 << "plot.svg" << QByteArray("<?xml") << false;
    QTest::newRow("pdf") << 2 << "plot.pdf" << QByteArray("%PDF-") << false;
    QTest::newRow("svg, black and white") << 3 << "plot.svg" << QByteArray("<?xml") << true;
    QTest::newRow("pdf, black and white") << 4 << "plot.pdf" << QByteArray("%PDF-") << false;
}

// A vector type gets its own extension; the SVG is the shown picture's size and, for black
// and white, has dashed curves.
void TestEnlargeView::testSaveVector()
{
    QFETCH(int, type);
    QFETCH(QString, written);
    QFETCH(QByteArray, begins);
    QFETCH(bool, dashed);
    if (!svgAvailable()) {
        // A build without Qt SVG lists only the two PDF types after the bitmap.
        if (written.endsWith(QStringLiteral(".svg")))
            QSKIP("this build writes no SVG");
        type = type == 2 ? 1 : 2;
    }
    QTemporaryDir dir;
    build();
    openAndDraw(true);
    f->dialogs.clear();
    names.answer = dir.filePath(QStringLiteral("plot.png"));
    names.type = type;
    view->saveClicked();
    QVERIFY2(f->dialogs.messages().isEmpty(), qPrintable(f->dialogs.messages().join(' ')));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    QFile file(dir.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith(begins));
    if (begins == "<?xml") {
        const QSize size = pictureOf(view)->shownImage()->size();
        QVERIFY(bytes.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"")
                                   .arg(size.width())
                                   .arg(size.height())
                                   .toUtf8()));
        QCOMPARE(bytes.contains("stroke-dasharray"), dashed);
    }
}

void TestEnlargeView::testSaveCancelled()
{
    QTemporaryDir dir;
    build();
    openAndDraw(false);
    f->dialogs.clear();
    names.answer = QString();
    view->saveClicked();
    QCOMPARE(names.filters.size(), 1);
    QVERIFY(f->dialogs.messages().isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());
}

// Never the program's folder (Program Files, which a standard user cannot write): the user's
// Pictures folder, then the folder of the last picture written; a failed or cancelled save
// keeps the start.
void TestEnlargeView::testSaveStartsInPicturesThenWhereLastSaved()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("lesson 3")));
    build();
    openAndDraw(false);
    f->dialogs.clear();
    names.answer = dir.filePath(QStringLiteral("lesson 3/beats"));
    view->saveClicked();
    names.answer = dir.filePath(QStringLiteral("missing/plot"));
    view->saveClicked();
    names.answer = QString();
    view->saveClicked();
    const QString saved = dir.filePath(QStringLiteral("lesson 3"));
    QCOMPARE(names.folders, (QStringList{picturesFolder(), saved, saved}));
    QVERIFY(picturesFolder() != QCoreApplication::applicationDirPath());
    QCOMPARE(f->dialogs.messages().size(), 1);  // the failed write
}

void TestEnlargeView::testSaveFailureIsReported_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("a folder of that name") << "taken.png" << "taken.bmp";
    QTest::newRow("no such folder") << "missing/plot" << "missing/plot.bmp";
}

void TestEnlargeView::testSaveFailureIsReported()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.bmp")));
    build();
    openAndDraw(true);
    f->dialogs.clear();
    f->dialogs.setDefaultAnswer(true);
    names.answer = dir.filePath(chosen);
    view->saveClicked();
    QCOMPARE(f->dialogs.messages().size(), 1);
    const QString message = f->dialogs.messages().at(0);
    const QString prefix =
        QStringLiteral("Не удалось сохранить изображение в файл %1:\r")
            .arg(QDir::toNativeSeparators(dir.filePath(written)));
    QVERIFY2(message.startsWith(prefix), qPrintable(message));
    QVERIFY2(message.size() > prefix.size(), "the reason is named");
    QVERIFY(!QFileInfo(dir.filePath(written)).isFile());
}

// A write that fails halfway (here: the process may not write files beyond 4 KB) leaves the
// file that was there before as it was.
void TestEnlargeView::testFailedSaveKeepsOldFile()
{
#if defined(_WIN32)
    QSKIP("a full disk is made by a file size limit, which only POSIX systems have");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plot.bmp"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    build();
    openAndDraw(true);
    f->dialogs.clear();
    names.answer = path;

    {
        const FileSizeLimit limit(4096);
        QVERIFY(limit.isSet());
        view->saveClicked();
    }

    QCOMPARE(f->dialogs.messages().size(), 1);
    QVERIFY2(f->dialogs.messages().at(0).startsWith(saveFailedMessage(path, QString())),
             qPrintable(f->dialogs.messages().at(0)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plot.bmp")});
#endif
}

void TestEnlargeView::testReplacingChangedName()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plot.bmp"));
    const auto writeOld = [&] {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("old");
    };
    const auto contents = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    build();
    openAndDraw(true);
    writeOld();

    // A name the dialog never showed: asked first, and No keeps the file.
    f->dialogs.clear();
    f->dialogs.queueAnswer(false);
    names.answer = dir.filePath(QStringLiteral("plot.png"));
    view->saveClicked();
    QCOMPARE(f->dialogs.questions(), QStringList{replaceQuestion(path)});
    QCOMPARE(contents(), QByteArray("old"));

    f->dialogs.clear();
    f->dialogs.queueAnswer(true);
    view->saveClicked();
    QCOMPARE(f->dialogs.questions().size(), 1);
    QCOMPARE(rgb32(QImage(path)), rgb32(*pictureOf(view)->shownImage()));

    // The name the dialog confirmed itself is replaced without a second question.
    writeOld();
    f->dialogs.clear();
    names.answer = path;
    view->saveClicked();
    QVERIFY(f->dialogs.questions().isEmpty());
    QCOMPARE(rgb32(QImage(path)), rgb32(*pictureOf(view)->shownImage()));
}

void TestEnlargeView::testCopyToClipboard()
{
    build();
    openAndDraw(false);
    f->dialogs.clear();
    QGuiApplication::clipboard()->clear();
    // Through the window, as the window system delivers a click: press and release.
    QTest::mouseClick(view->windowHandle(), Qt::LeftButton, {},
                      pictureOf(view)->mapTo(view, QPoint(10, 10)));
    QCOMPARE(f->dialogs.messages(), QStringList{QStringLiteral("Изображение скопировано в буфер!")});
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(rgb32(copied), rgb32(*pictureOf(view)->shownImage()));
}

void TestEnlargeView::testNothingBeforeFirstPicture()
{
    QTemporaryDir dir;
    build();
    clickPicture(true);  // opened, the timer not yet run
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    names.answer = dir.filePath(QStringLiteral("plot"));
    view->pictureClicked();
    view->saveClicked();
    QCOMPARE(f->dialogs.messages(), QStringList(2, enlarge::kNoPictureMessage));
    QVERIFY(names.filters.isEmpty());  // the dialog was not even shown
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QVERIFY(QDir(dir.path()).isEmpty());
}

// ---- Handlers nested inside a drawing (run under AddressSanitizer) ---------------------------

void TestEnlargeView::testNestedTick()
{
    build(QStringLiteral("0,005"));
    clickPicture(true);
    f->owner.drawingMode().depthOrdered = true;
    QSignalSpy drawn(view, &EnlargedView::drawingEnded);
    onceInsideDrawing([&] { view->redrawTimerFired(); });
    view->redrawTimerFired();
    QCOMPARE(drawn.count(), 2);
    QCOMPARE(saveButtonOf(view)->text(), QStringLiteral("Сохранить изображение"));
    QCOMPARE(pictureOf(view)->shownImage()->size(), pictureOf(view)->size());
    QVERIFY(f->dialogs.messages().isEmpty());
}

void TestEnlargeView::testResizeDuringDrawing()
{
    build(QStringLiteral("0,005"));
    clickPicture(false);
    redrawTimerOf(view)->stop();
    QSignalSpy drawn(view, &EnlargedView::drawingEnded);
    onceInsideDrawing([&] { view->resize(500, 400); });
    view->redrawTimerFired();
    QCOMPARE(drawn.count(), 1);  // ended early, at the old size
    QVERIFY(f->model().stopRequested);
    QVERIFY(redrawTimerOf(view)->isActive());
    view->redrawTimerFired();
    QCOMPARE(drawn.count(), 2);
    QCOMPARE(drawn.at(1).at(0).toSize(), QSize(500, 365));
    QCOMPARE(saveButtonOf(view)->text(), QStringLiteral("Сохранить изображение"));
}

void TestEnlargeView::testCloseDuringDrawing()
{
    build(QStringLiteral("0,005"));
    clickPicture(true);
    redrawTimerOf(view)->stop();
    QSignalSpy drawn(view, &EnlargedView::drawingEnded);
    onceInsideDrawing([&] {
        view->resize(400, 300);  // restarts the timer just before the close
        view->close();
    });
    view->redrawTimerFired();
    QVERIFY(view->isHidden());
    QCOMPARE(drawn.count(), 1);
    // The restarted timer still draws once into the hidden window.
    QVERIFY(redrawTimerOf(view)->isActive());
    view->redrawTimerFired();
    QCOMPARE(drawn.count(), 2);
    QCOMPARE(pictureOf(view)->shownImage()->size(), QSize(400, 265));
}

void TestEnlargeView::testMainBuildDuringDrawing()
{
    build(QStringLiteral("0,005"));
    clickPicture(true);
    redrawTimerOf(view)->stop();
    QSignalSpy drawn(view, &EnlargedView::drawingEnded);
    // A build with another step resizes every array the enlarged drawing is reading.
    onceInsideDrawing([&] {
        f->setTexts({QStringLiteral("16=0,0025")});
        f->form->buildClicked();
    });
    view->redrawTimerFired();
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(f->model().stepCount, 20000);
    QVERIFY(f->dialogs.messages().isEmpty());
    QVERIFY(f->idleButtons());
    // The enlarged picture can be drawn again from the new arrays.
    view->redrawTimerFired();
    QCOMPARE(drawn.count(), 2);
}

QTEST_MAIN(TestEnlargeView)
#include "test_enlargeview.moc"

// Vector pictures and worksheets when memory runs short: refused before their lines are kept
// when the system cannot give what they will take, and a document whose memory runs out on the
// way fails as std::bad_alloc, the painter left in order, instead of ending the process.

#include "model/modelstate.h"
#include "model/sampling.h"
#include "platform/systemmemory.h"
#include "print/core/picturescene.h"
#include "print/core/vectorfile.h"
#include "print/core/vectormemory.h"
#include "print/core/worksheet.h"
#include "render/canvas.h"
#include "render/colortable.h"
#include "render/drawcontext.h"
#include "render/drawingmode.h"

#include <QtTest>

#include <functional>
#include <new>
#include <numbers>

#if defined(Q_OS_UNIX) && !defined(__SANITIZE_ADDRESS__)
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace vortella;

namespace {

// 10 000 steps of a 2 : 3 figure, built.
ModelState builtModel()
{
    ModelState m;
    m.A1 = 1;
    m.A2 = 0.8;
    m.w1 = 20;
    m.w2 = 30;
    m.period = 2 * std::numbers::pi / 30;
    m.tmin = 0;
    m.tmax = 100 * m.period;
    m.step = 0.01 * m.period;
    m.stepCount = *stepCountFor(m.tmin, m.tmax, m.step);
    m.R = 1;
    m.dataReady = true;
    return m;
}

// `lines` lines of `points` points each, zigzagging with fractions, so that each point is text
// of its own in the document.
VectorScene sceneOfLines(int lines, int points)
{
    VectorScene scene;
    scene.start(QSize(640, 400), qRgb(255, 255, 255));
    for (int k = 0; k < lines; ++k) {
        QPolygonF line;
        line.reserve(points);
        for (int i = 0; i < points; ++i)
            line.append(QPointF((i * 37 + k) % 997 * 0.6417, (i * 53 + k) % 631 * 0.6329));
        scene.strokes.push_back({line, qRgb(200, 0, k % 3 * 100), 2, VectorStroke::Kind(k % 3)});
    }
    return scene;
}

const QString kTenThousandSteps =
    QStringLiteral("Внимание! Недостаточно памяти для 10001 расчетных точек.\r"
                   "Уменьшите интервал времени или увеличьте шаг.");

} // namespace

class TestVectorMemory : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setAvailableMemoryForTesting(std::nullopt); }
    void testRefusedBeyondAvailableMemory_data();
    void testRefusedBeyondAvailableMemory();
    void testDocumentOutOfMemory_data();
    void testDocumentOutOfMemory();
};

void TestVectorMemory::testRefusedBeyondAvailableMemory_data()
{
    QTest::addColumn<bool>("worksheet");
    QTest::addColumn<int>("shownCurves");
    QTest::addColumn<bool>("depthOrdered");
    QTest::addColumn<double>("availableShare");  // of what the document takes
    QTest::addColumn<bool>("refused");
    QTest::newRow("picture, room") << false << 3 << false << 1.0 << false;
    QTest::newRow("picture, short") << false << 3 << false << 0.99 << true;
    // The lines of one curve take a third.
    QTest::newRow("one curve, short of three") << false << 1 << false << 0.34 << false;
    QTest::newRow("worksheet, room") << true << 3 << false << 1.0 << false;
    QTest::newRow("worksheet, short") << true << 3 << false << 0.99 << true;
    // Kept as its pixels, whatever the step count.
    QTest::newRow("depth-ordered worksheet") << true << 3 << true << 0.5 << false;
}

// The system's figure against the document's whole need, before a line is kept: refused with
// the step count's message, as the arrays are.
void TestVectorMemory::testRefusedBeyondAvailableMemory()
{
    QFETCH(bool, worksheet);
    QFETCH(int, shownCurves);
    QFETCH(bool, depthOrdered);
    QFETCH(double, availableShare);
    QFETCH(bool, refused);
    const ModelState model = builtModel();
    DrawingMode mode;
    mode.depthOrdered = depthOrdered;
    const ColorTable colors;
    CurveSwitches curves;
    curves.showA2 = shownCurves > 1;
    curves.showA3 = shownCurves > 2;
    const CurveSwitches all;
    const VectorDocument document = worksheet ? VectorDocument::Worksheet : VectorDocument::Svg;
    const long double need = vectorDocumentBytes(document, model.stepCount + 1, all);
    QVERIFY(need > 1e6);
    setAvailableMemoryForTesting(std::uint64_t(need * availableShare));
    QString message;
    try {
        if (worksheet) {
            const Worksheet sheet = composeWorksheet(
                {model, mode, colors, curves, {}, true, QStringLiteral("t"), QString()});
            QVERIFY(!sheet.orthogonal.scene.strokes.empty() || depthOrdered);
        } else {
            const PictureDrawing drawing =
                drawPicture(model, mode, colors, curves, {false, QSize(300, 200), true, true});
            QVERIFY(!drawing.scene.strokes.empty());
        }
    } catch (const PictureMemoryError &e) {
        message = e.message();
    }
    QCOMPARE(message, refused ? kTenThousandSteps : QString());
}

void TestVectorMemory::testDocumentOutOfMemory_data()
{
    QTest::addColumn<QString>("kind");
    if (svgAvailable())
        QTest::newRow("svg") << "svg";
    QTest::newRow("pdf") << "pdf";
    QTest::newRow("worksheet") << "worksheet";
}

// Three million points make a document of some 60 MB: more than the address space left below,
// or, under AddressSanitizer (whose own reservations a limit would break), than its largest
// allocation (the test's ASAN_OPTIONS set 32 MB). Many short lines: the document's bytes run
// out, in the toolkit's core, which throws; its painting's own paths, which cannot say it, stay
// small. The failure leaves the painter and its writer in order: the same small document is
// made again, byte for byte.
void TestVectorMemory::testDocumentOutOfMemory()
{
    QFETCH(QString, kind);
#if !defined(Q_OS_UNIX) && !defined(__SANITIZE_ADDRESS__)
    QSKIP("the address space is limited by POSIX means only");
#endif
    const VectorStyle style;
    const QString title = QStringLiteral("Vortella");
    Worksheet small;
    small.title = title;
    small.pictureMillimetres = kWorksheetPictureMillimetres;
    small.dimetric.scene = sceneOfLines(3, 50);
    small.orthogonal.scene = sceneOfLines(3, 50);
    const std::function<QByteArray(const VectorScene &)> document = [&](const VectorScene &scene) {
        if (kind == QLatin1String("svg"))
            return svgDocument(scene, VectorSize::pixels(scene.grid), style, title);
        if (kind == QLatin1String("pdf"))
            return pdfDocument(scene, VectorSize::pixels(scene.grid), style, title);
        Worksheet sheet = small;
        sheet.dimetric.scene = sheet.orthogonal.scene = scene;
        return worksheetPdf(sheet, {true, false}, QPageSize(QPageSize::A4));
    };
    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    const QByteArray before = document(small.dimetric.scene);
    QVERIFY(!before.isEmpty());
    const VectorScene large = sceneOfLines(60'000, 50);

#if defined(Q_OS_UNIX) && !defined(__SANITIZE_ADDRESS__)
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_AS, &saved) == 0);
    FILE *statm = fopen("/proc/self/statm", "r");
    QVERIFY(statm);
    unsigned long pages = 0;  // the address space in use now
    QVERIFY(fscanf(statm, "%lu", &pages) == 1);
    fclose(statm);
    rlimit limit = saved;
    limit.rlim_cur = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (32UL << 20);
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_cur > limit.rlim_max)
        QSKIP("the address space cannot be limited here");
    QVERIFY(setrlimit(RLIMIT_AS, &limit) == 0);
#endif
    bool failed = false;
    try {
        document(large);
    } catch (const std::bad_alloc &) {
        failed = true;
    }
#if defined(Q_OS_UNIX) && !defined(__SANITIZE_ADDRESS__)
    setrlimit(RLIMIT_AS, &saved);
#endif
    QVERIFY(failed);
    QCOMPARE(document(small.dimetric.scene), before);
}

QTEST_MAIN(TestVectorMemory)
#include "test_vectormemory.moc"

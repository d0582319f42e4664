// Turning the orthogonal picture by hand, through the real windows: drags, clicks, the wheel
// and the keys move the view controls as the scroll bars would and draw the same pixels;
// frames are ticked by hand.

#include "formfixture.h"

#include "hosts/widgets/imagecontrol.h"
#include "render/drawingmode.h"
#include "shell/core/redrawcoalescer.h"
#include "shell/core/turnrules.h"
#include "shell/picturegrip.h"
#include "forms/radiogroup.h"
#include "views/enlargedview.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include <cmath>
#include <numbers>

using namespace vortella;
using namespace vortella::testing;

namespace {

constexpr double kDegree = std::numbers::pi / 180;

const QString kRotationWarningStart = QStringLiteral(
    "Динамическое отображение вращения графика затруднено из-за большого количества\r"
    "расчетных точек\r\rНеобходимо, чтобы шаг по оси времени был не менее ");
const QString kScaleWarningStart = QStringLiteral(
    "Динамическое изменение масштаба графика затруднено из-за большого количества\r"
    "расчетных точек\r\rНеобходимо, чтобы шаг по оси времени был не менее ");

// Events as the desktop delivers them: through the picture's window, so the press is the
// window's as well (a box ends it), or straight to the widget, where nothing ends it.
enum class Route { Window, Widget };

// One hand on one picture.
class Hand
{
public:
    Hand(QWidget *picture, PictureGrip *grip, Route route = Route::Window)
        : m_picture(picture), m_grip(grip), m_route(route)
    {
        grip->setFrameTicker(&m_ticker);
    }
    ~Hand()
    {
        if (m_grip)
            m_grip->setFrameTicker(nullptr);
    }

    void press(QPoint at)
    {
        m_at = at;
        if (m_route == Route::Window)
            QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(at));
        else
            send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    }
    // To the point in the given number of equal steps, ticking a frame after every
    // tickEvery-th one (0: never).
    void moveTo(QPoint to, int steps = 1, int tickEvery = 0)
    {
        const QPoint from = m_at;
        for (int i = 1; i <= steps; ++i) {
            m_at = from + (to - from) * i / steps;
            if (m_route == Route::Window)
                QTest::mouseMove(window(), inWindow(m_at));
            else
                send(QEvent::MouseMove, m_at, Qt::NoButton, Qt::LeftButton);
            if (tickEvery && i % tickEvery == 0)
                tick();
        }
    }
    void release()
    {
        if (m_route == Route::Window)
            QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(m_at));
        else
            send(QEvent::MouseButtonRelease, m_at, Qt::LeftButton, Qt::NoButton);
    }
    void drag(QPoint from, QPoint offset, int steps = 10)
    {
        press(from);
        moveTo(from + offset, steps, 3);
        release();
    }
    void tick()
    {
        if (m_ticker.scheduled) {
            m_ticker.scheduled = false;
            m_grip->turn().tick();
        }
    }
    bool frameWaiting() const { return m_ticker.scheduled; }

private:
    QWindow *window() const { return m_picture->window()->windowHandle(); }
    QPoint inWindow(QPoint at) const { return m_picture->mapTo(m_picture->window(), at); }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(at), QPointF(m_picture->mapToGlobal(at)), button, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(m_picture, &e);
    }

    QWidget *m_picture;
    QPointer<PictureGrip> m_grip;
    Route m_route;
    ManualFrameTicker m_ticker;
    QPoint m_at;
};

bool samePixels(const std::shared_ptr<const QImage> &a, const std::shared_ptr<const QImage> &b)
{
    return a && b && *a == *b;
}

} // namespace

class TestFigureTurn : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void testRules_data();
    void testRules();
    void testCoalescer();
    void testDragTurns_data();
    void testDragTurns();
    void testFramesSkipNeverQueue();
    void testClickWithoutMove_data();
    void testClickWithoutMove();
    void testWheel_data();
    void testWheel();
    void testKeys_data();
    void testKeys();
    void testFocusAndCursor();
    void testWarningOncePerDrag_data();
    void testWarningOncePerDrag();
    void testWheelWarning();
    void testOscilloscopeDrawsNothing();
    void testEnlargedView();
    void testEnlargedTurnKeepsItsFit();
    void testEnlargedDimetricNotTurned();
    void testDragNestedInBuild();

private:
    void build(const QString &endPeriods = QStringLiteral("50"))
    {
        f->setTexts({QStringLiteral("14=") + endPeriods});
        f->form->buildClicked();
        QVERIFY(f->model().dataReady);
        f->dialogs.clear();
    }
    // The main window's picture after moving the scroll bars to these positions from the
    // start-up ones, as the user would.
    std::shared_ptr<const QImage> picturedByBars(int alfa, int beta, int scale)
    {
        findScrollBar(*f->form, 1)->setValue(alfa);
        findScrollBar(*f->form, 3)->setValue(beta);
        findScrollBar(*f->form, 2)->setValue(scale);
        return f->form->orthogonalPicture()->shownImage();
    }
    QPoint centre() const { return f->form->orthogonalPicture()->rect().center(); }

    std::unique_ptr<FormFixture> f;
};

void TestFigureTurn::init()
{
    f = std::make_unique<FormFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(f->form));
}

void TestFigureTurn::cleanup()
{
    f->pump.hook = nullptr;
    f.reset();
}

// ---- Rules -----------------------------------------------------------------------------------

void TestFigureTurn::testRules_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("alfa");  // start 45, 315, 100
    QTest::addColumn<int>("betaPos");

    // One degree a pixel on the main window's picture, right lowers Alfa, down raises Beta.
    QTest::newRow("main, right and up") << QSize(297, 139) << QPoint(30, -20) << 15 << 335;
    QTest::newRow("main, to 0") << QSize(297, 139) << QPoint(45, 0) << 0 << 315;
    QTest::newRow("main, past 0") << QSize(297, 139) << QPoint(46, 0) << 359 << 315;
    QTest::newRow("main, up to 360") << QSize(297, 139) << QPoint(-315, 0) << 360 << 315;
    QTest::newRow("main, past 360") << QSize(297, 139) << QPoint(-316, 0) << 1 << 315;
    QTest::newRow("main, Beta past 360") << QSize(297, 139) << QPoint(0, 320) << 45 << 355;
    QTest::newRow("main, Beta past 0") << QSize(297, 139) << QPoint(0, -46) << 45 << 1;
    QTest::newRow("main, two turns") << QSize(297, 139) << QPoint(720, 0) << 45 << 315;
    // Scaled by the shorter side: 138 px of 414 are 46 degrees.
    QTest::newRow("enlarged") << QSize(688, 414) << QPoint(138, 0) << 359 << 315;
    // Halves to even: 3 px of 278 are 1,5 degrees, 5 px are 2,5.
    QTest::newRow("half up") << QSize(594, 278) << QPoint(-3, 0) << 47 << 315;
    QTest::newRow("half down") << QSize(594, 278) << QPoint(-5, 0) << 47 << 315;
}

void TestFigureTurn::testRules()
{
    QFETCH(QSize, picture);
    QFETCH(QPoint, offset);
    QFETCH(int, alfa);
    QFETCH(int, betaPos);
    const turn::BarPositions to = turn::dragPositions({45, 315, 100}, offset, picture);
    QCOMPARE(to.alfa, alfa);
    QCOMPARE(to.beta, betaPos);
    QCOMPARE(to.scale, 100);
}

// Requests inside a drawing are drawn once after it, at a frame that passed or at the finish;
// a drawing that throws leaves the coalescer serving the next request.
void TestFigureTurn::testCoalescer()
{
    ManualFrameTicker ticker;
    int drawings = 0;
    std::function<void()> inside;
    RedrawCoalescer c(ticker, [&] {
        ++drawings;
        if (auto body = std::exchange(inside, nullptr))
            body();
    });
    for (int i = 0; i < 50; ++i)
        c.request();
    QVERIFY(ticker.scheduled);
    c.tick();
    QCOMPARE(drawings, 1);
    c.tick();  // nothing new
    QCOMPARE(drawings, 1);

    // Requested inside the drawing, no frame passed: the next frame draws it.
    ticker.scheduled = false;
    inside = [&] { c.request(); };
    c.request();
    c.tick();
    QCOMPARE(drawings, 2);
    QVERIFY(ticker.scheduled);
    c.tick();
    QCOMPARE(drawings, 3);

    // A frame passed inside the drawing: drawn right after it.
    inside = [&] {
        c.request();
        c.tick();
    };
    c.request();
    c.tick();
    QCOMPARE(drawings, 5);

    // Finished inside the drawing: the last request is drawn at once.
    inside = [&] {
        c.request();
        c.finish();
    };
    c.request();
    c.tick();
    QCOMPARE(drawings, 7);
    QVERIFY(!c.pending());

    inside = [] { throw std::runtime_error("drawing failed"); };
    c.request();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, c.tick());
    QVERIFY(!c.drawing());
    c.request();
    c.finish();
    QCOMPARE(drawings, 9);
}

// ---- Main window ------------------------------------------------------------------------------

void TestFigureTurn::testDragTurns_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QString>("alfa");
    QTest::addColumn<QString>("beta");

    QTest::newRow("right and up") << QPoint(30, -20) << QStringLiteral("15")
                                  << QStringLiteral("25");
    QTest::newRow("left and down") << QPoint(-60, 40) << QStringLiteral("105")
                                   << QStringLiteral("85");
    QTest::newRow("past 0") << QPoint(60, 0) << QStringLiteral("345") << QStringLiteral("45");
    QTest::newRow("past 360") << QPoint(-330, 0) << QStringLiteral("15")
                              << QStringLiteral("45");
}

void TestFigureTurn::testDragTurns()
{
    QFETCH(QPoint, offset);
    QFETCH(QString, alfa);
    QFETCH(QString, beta);
    build();
    Hand hand(f->form->orthogonalPicture(), f->form->orthogonalGrip());
    hand.drag(centre(), offset);

    QCOMPARE(findEdit(*f->form, 18)->text(), alfa);
    QCOMPARE(findEdit(*f->form, 17)->text(), beta);
    QCOMPARE(f->model().alfa, alfa.toInt() * kDegree);
    QCOMPARE(f->model().beta, beta.toInt() * kDegree);
    QVERIFY(f->model().alfaSet);
    QCOMPARE(findScrollBar(*f->form, 1)->value(), alfa.toInt());
    QCOMPARE(findScrollBar(*f->form, 3)->value(), 360 - beta.toInt());
    QVERIFY(!f->owner.enlargedView()->isVisible());  // a drag is no click
    QVERIFY(f->dialogs.messages().isEmpty() && f->dialogs.questions().isEmpty());

    // The same pixels as the scroll bars moved there from the start.
    const auto dragged = f->form->orthogonalPicture()->shownImage();
    picturedByBars(45, 315, 100);
    QVERIFY(samePixels(picturedByBars(alfa.toInt(), 360 - beta.toInt(), 100), dragged));
}

// Moves faster than the frames change the values at once and are drawn once at the next
// frame; the release draws the last position without waiting for one.
void TestFigureTurn::testFramesSkipNeverQueue()
{
    build();
    Hand hand(f->form->orthogonalPicture(), f->form->orthogonalGrip());
    const auto start = f->form->orthogonalPicture()->shownImage();
    hand.press(centre());
    hand.moveTo(centre() + QPoint(-40, 0), 20);
    QCOMPARE(findEdit(*f->form, 18)->text(), QStringLiteral("85"));  // the fields follow at once
    QCOMPARE(f->form->orthogonalPicture()->shownImage(), start);           // nothing drawn before a frame
    QVERIFY(hand.frameWaiting());
    hand.tick();
    const auto frame = f->form->orthogonalPicture()->shownImage();
    QVERIFY(frame != start);
    QVERIFY(!hand.frameWaiting());
    hand.tick();  // no new position, no drawing
    QCOMPARE(f->form->orthogonalPicture()->shownImage(), frame);

    hand.moveTo(centre() + QPoint(-50, 10), 5);
    hand.release();
    QVERIFY(!hand.frameWaiting());
    const auto last = f->form->orthogonalPicture()->shownImage();
    QVERIFY(last != frame);
    QCOMPARE(findEdit(*f->form, 18)->text(), QStringLiteral("95"));
    QCOMPARE(findEdit(*f->form, 17)->text(), QStringLiteral("55"));
    picturedByBars(45, 315, 100);
    QVERIFY(samePixels(picturedByBars(95, 305, 100), last));
}

void TestFigureTurn::testClickWithoutMove_data()
{
    QTest::addColumn<bool>("built");
    QTest::addColumn<int>("moved");
    QTest::newRow("after a build") << true << 0;
    QTest::newRow("within the drag distance") << true << QApplication::startDragDistance();
    QTest::newRow("before a build") << false << 0;
}

void TestFigureTurn::testClickWithoutMove()
{
    QFETCH(bool, built);
    QFETCH(int, moved);
    if (built)
        build();
    Hand hand(f->form->orthogonalPicture(), f->form->orthogonalGrip());
    hand.press(centre());
    hand.moveTo(centre() + QPoint(moved, 0));
    hand.release();
    QCOMPARE(findEdit(*f->form, 18)->text(), QStringLiteral("45"));
    if (built) {
        QVERIFY(f->owner.enlargedView()->isVisible());
        QVERIFY(f->model().enlargeOrthogonal);
    } else {
        QCOMPARE(f->dialogs.messages(),
                 QStringList{QStringLiteral("Массив данных не сформирован!\rНажмите клавишу "
                                            "\"Построение изображения\"!")});
    }
}

void TestFigureTurn::testWheel_data()
{
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<bool>("variable");
    QTest::addColumn<QString>("r");

    QTest::newRow("up") << QList<int>{120} << false << false << QStringLiteral("1,01");
    QTest::newRow("down twice") << QList<int>{-120, -120} << false << false
                                << QStringLiteral("0,98");
    QTest::newRow("Ctrl") << QList<int>{120} << true << false << QStringLiteral("1,1");
    QTest::newRow("half notches") << QList<int>{60, 60, 60} << false << false
                                  << QStringLiteral("1,01");
    QTest::newRow("to the top") << QList<int>{1200, 120} << true << false
                                << QStringLiteral("2");
    QTest::newRow("variable scale") << QList<int>{120} << false << true << QStringLiteral("1");
}

void TestFigureTurn::testWheel()
{
    QFETCH(QList<int>, deltas);
    QFETCH(bool, ctrl);
    QFETCH(bool, variable);
    QFETCH(QString, r);
    build();
    if (variable) {
        f->form->scaleGroup()->setItemIndex(1);
        f->form->scaleModeClicked();
    }
    Hand hand(f->form->orthogonalPicture(), f->form->orthogonalGrip());
    const auto before = f->form->orthogonalPicture()->shownImage();
    for (int delta : deltas) {
        const QPoint at = centre();
        QWheelEvent e(QPointF(at), QPointF(f->form->orthogonalPicture()->mapToGlobal(at)), QPoint(),
                      QPoint(0, delta), Qt::NoButton,
                      ctrl ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f->form->orthogonalPicture(), &e);
    }
    QCOMPARE(findEdit(*f->form, 19)->text(), r);
    QCOMPARE(f->model().R, variable ? 1.0 : QLocale(QLocale::Russian).toDouble(r));
    hand.tick();
    QCOMPARE(f->form->orthogonalPicture()->shownImage() != before, !variable);
    if (!variable) {
        const auto wheeled = f->form->orthogonalPicture()->shownImage();
        const int scale = findScrollBar(*f->form, 2)->value();
        picturedByBars(45, 315, 100);
        QVERIFY(samePixels(picturedByBars(45, 315, scale), wheeled));
    }
}

void TestFigureTurn::testKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("fields");  // Alfa, Beta, R

    const int none = Qt::NoModifier;
    QTest::newRow("Right") << int(Qt::Key_Right) << none << QStringList{"44", "45", "1"};
    QTest::newRow("Shift+Left") << int(Qt::Key_Left) << int(Qt::ShiftModifier)
                                << QStringList{"55", "45", "1"};
    QTest::newRow("Down") << int(Qt::Key_Down) << none << QStringList{"45", "46", "1"};
    QTest::newRow("Shift+Up") << int(Qt::Key_Up) << int(Qt::ShiftModifier)
                              << QStringList{"45", "35", "1"};
    QTest::newRow("+") << int(Qt::Key_Plus) << int(Qt::ShiftModifier)
                       << QStringList{"45", "45", "1,01"};
    QTest::newRow("= as +") << int(Qt::Key_Equal) << none << QStringList{"45", "45", "1,01"};
    QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << int(Qt::ControlModifier)
                            << QStringList{"45", "45", "0,9"};
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << int(Qt::KeypadModifier)
                              << QStringList{"45", "45", "0,99"};
}

void TestFigureTurn::testKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, fields);
    build();
    Hand hand(f->form->orthogonalPicture(), f->form->orthogonalGrip());
    f->form->orthogonalPicture()->setFocus();
    QTest::keyClick(f->form->orthogonalPicture(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(findEdit(*f->form, 18)->text(), fields[0]);
    QCOMPARE(findEdit(*f->form, 17)->text(), fields[1]);
    QCOMPARE(findEdit(*f->form, 19)->text(), fields[2]);
    hand.tick();
    const auto turned = f->form->orthogonalPicture()->shownImage();
    const int a = findScrollBar(*f->form, 1)->value(), b = findScrollBar(*f->form, 3)->value(),
              s = findScrollBar(*f->form, 2)->value();

    // Home gives the start-up view back, drawn as the scroll bars draw it.
    QTest::keyClick(f->form->orthogonalPicture(), Qt::Key_Home);
    QCOMPARE(findEdit(*f->form, 18)->text(), QStringLiteral("45"));
    QCOMPARE(findEdit(*f->form, 17)->text(), QStringLiteral("45"));
    QCOMPARE(findEdit(*f->form, 19)->text(), QStringLiteral("1"));
    hand.tick();
    QVERIFY(samePixels(picturedByBars(a, b, s), turned));
}

void TestFigureTurn::testFocusAndCursor()
{
    ImageControl *image2 = f->form->orthogonalPicture();
    QCOMPARE(image2->focusPolicy(), Qt::StrongFocus);
    // Tab reaches the picture, last in the window's order.
    findEdit(*f->form, 1)->setFocus();
    for (int i = 0; i < 40 && QApplication::focusWidget() != image2; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), image2);
    // Before a build it cannot be turned: keys move nothing, the cursor is the arrow.
    QTest::keyClick(image2, Qt::Key_Right);
    QCOMPARE(findEdit(*f->form, 18)->text(), QStringLiteral("45"));
    QCOMPARE(image2->cursor().shape(), Qt::ArrowCursor);

    // A build hides its stop button; the focus goes on where it always went, not to the
    // picture.
    findButton(*f->form, 1)->setFocus();
    build();
    QVERIFY(QApplication::focusWidget() != image2);
    const QPointF at(centre());
    QEnterEvent enter(at, at, QPointF(image2->mapToGlobal(centre())));
    QApplication::sendEvent(image2, &enter);
    QCOMPARE(image2->cursor().shape(), Qt::OpenHandCursor);
    Hand hand(image2, f->form->orthogonalGrip());
    hand.press(centre());
    hand.moveTo(centre() + QPoint(20, 0), 2);
    QCOMPARE(image2->cursor().shape(), Qt::ClosedHandCursor);
    hand.release();
    QCOMPARE(image2->cursor().shape(), Qt::OpenHandCursor);
}

void TestFigureTurn::testWarningOncePerDrag_data()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<bool>("yes");
    // Through the window the question ends the press, as a real box does: the drag is over,
    // and after No the next drag goes on without asking. Straight to the widget the press
    // stays held and the drag goes on at once.
    QTest::newRow("window, No") << int(Route::Window) << false;
    QTest::newRow("window, Yes") << int(Route::Window) << true;
    QTest::newRow("widget, No") << int(Route::Widget) << false;
}

void TestFigureTurn::testWarningOncePerDrag()
{
    QFETCH(int, route);
    QFETCH(bool, yes);
    build(QStringLiteral("100"));  // 10 000 steps
    QCOMPARE(f->model().stepCount, 10000);
    f->dialogs.queueAnswer(yes);
    Hand hand(f->form->orthogonalPicture(), f->form->orthogonalGrip(), Route(route));
    hand.drag(centre(), QPoint(-30, 0), 15);
    QCOMPARE(f->dialogs.questions().size(), 1);
    QVERIFY(f->dialogs.questions().first().startsWith(kRotationWarningStart));
    QVERIFY(f->dialogs.questions().first().endsWith(
        QStringLiteral("0,013 cек (0,02 периода)\r\rУказать другой шаг?")));
    const bool heldOn = Route(route) == Route::Widget;
    QCOMPARE(findEdit(*f->form, 18)->text(), heldOn ? QStringLiteral("75") : QStringLiteral("45"));
    if (yes) {
        QCOMPARE(findEdit(*f->form, 16)->text(), QStringLiteral("0,02"));
        QCOMPARE(f->model().stepCount, 5000);
    }

    // The next drag asks nothing: after No for the same step, after Yes not due.
    hand.drag(centre(), QPoint(-20, 0), 15);
    QCOMPARE(f->dialogs.questions().size(), 1);
    QCOMPARE(findEdit(*f->form, 18)->text(), heldOn ? QStringLiteral("95") : QStringLiteral("65"));
    // The scroll bars ask as they always have.
    findScrollBar(*f->form, 1)->setValue(10);
    QCOMPARE(f->dialogs.questions().size(), yes ? 1 : 2);
}

void TestFigureTurn::testWheelWarning()
{
    build(QStringLiteral("100"));
    Hand hand(f->form->orthogonalPicture(), f->form->orthogonalGrip());
    for (int i = 0; i < 3; ++i) {
        const QPoint at = centre();
        QWheelEvent e(QPointF(at), QPointF(f->form->orthogonalPicture()->mapToGlobal(at)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f->form->orthogonalPicture(), &e);
    }
    QCOMPARE(f->dialogs.questions().size(), 1);
    QVERIFY(f->dialogs.questions().first().startsWith(kScaleWarningStart));
    QCOMPARE(findEdit(*f->form, 19)->text(), QStringLiteral("1,03"));
}

void TestFigureTurn::testOscilloscopeDrawsNothing()
{
    build(QStringLiteral("100"));  // would ask without the oscilloscope
    f->owner.drawingMode().oscilloscope = true;
    const auto before = f->form->orthogonalPicture()->shownImage();
    Hand hand(f->form->orthogonalPicture(), f->form->orthogonalGrip());
    hand.drag(centre(), QPoint(10, 10));
    QCOMPARE(findEdit(*f->form, 18)->text(), QStringLiteral("35"));
    QCOMPARE(findEdit(*f->form, 17)->text(), QStringLiteral("55"));
    QCOMPARE(f->model().alfa, 35 * kDegree);
    QCOMPARE(f->form->orthogonalPicture()->shownImage(), before);
    QVERIFY(f->dialogs.questions().isEmpty());
}

// ---- Enlarged view ----------------------------------------------------------------------------

// The enlarged picture turns the main window's controls, by the share of its own size, and
// draws itself each frame; the main window's picture follows when the drag ends.
void TestFigureTurn::testEnlargedView()
{
    build();
    EnlargedView *view = f->owner.enlargedView();
    ImageControl *picture = findControl<ImageControl>(*view, QStringLiteral("Image1"));
    view->setTimerInterval(1);
    f->form->orthogonalPictureClicked();
    view->resize(688, 449);
    view->redrawTimerFired();
    QCOMPARE(picture->size(), QSize(688, 414));
    const auto opened = picture->shownImage();
    const auto mainBefore = f->form->orthogonalPicture()->shownImage();
    f->dialogs.clear();

    Hand hand(picture, f->owner.enlargedGrip());
    hand.press(picture->rect().center());
    hand.moveTo(picture->rect().center() + QPoint(69, -69), 6);
    hand.tick();
    // 69 of 414 pixels are 23 degrees.
    QCOMPARE(findEdit(*f->form, 18)->text(), QStringLiteral("22"));
    QCOMPARE(findEdit(*f->form, 17)->text(), QStringLiteral("22"));
    QVERIFY(picture->shownImage() != opened);
    QCOMPARE(f->form->orthogonalPicture()->shownImage(), mainBefore);  // the main picture waits
    hand.release();
    QVERIFY(f->dialogs.messages().isEmpty());  // no copy to the clipboard

    // The main picture as the scroll bars draw it, and the enlarged one as its tick does.
    const auto mainAfter = f->form->orthogonalPicture()->shownImage();
    const auto enlargedAfter = picture->shownImage();
    picturedByBars(45, 315, 100);
    QVERIFY(samePixels(picturedByBars(22, 338, 100), mainAfter));
    view->redrawTimerFired();
    QVERIFY(samePixels(picture->shownImage(), enlargedAfter));
}

// With the fixed scale the enlarged picture's frames drawn while the hand moves keep the fit
// the turn's last frame made, instead of measuring the whole figure each frame; a whole frame
// (the hand at rest, the release) fits anew, as the redraw timer does, and a redraw outside
// the turn leaves no fit for the next one.
void TestFigureTurn::testEnlargedTurnKeepsItsFit()
{
    build();
    EnlargedView *view = f->owner.enlargedView();
    view->setTimerInterval(1);
    f->form->orthogonalPictureClicked();
    view->resize(688, 449);
    view->redrawTimerFired();
    ModelState &m = f->model();
    const auto turnTo = [&](int alfa, int beta) {
        m.alfa = alfa * kDegree;
        m.beta = beta * kDegree;
    };
    turnTo(20, 70);
    view->drawTurnFrame(0);
    const double fitted = m.ortScale;
    turnTo(80, 10);
    view->drawTurnFrame(50);
    QCOMPARE(m.ortScale, fitted);
    view->drawTurnFrame(0);
    const double refitted = m.ortScale;
    QVERIFY(refitted != fitted);
    view->redrawTimerFired();
    QCOMPARE(m.ortScale, refitted);
    turnTo(20, 70);
    view->drawTurnFrame(50);
    QCOMPARE(m.ortScale, fitted);
}

void TestFigureTurn::testEnlargedDimetricNotTurned()
{
    build();
    EnlargedView *view = f->owner.enlargedView();
    ImageControl *picture = findControl<ImageControl>(*view, QStringLiteral("Image1"));
    f->form->dimetricPictureClicked();
    view->redrawTimerFired();
    f->dialogs.clear();
    Hand hand(picture, f->owner.enlargedGrip());
    hand.drag(picture->rect().center(), QPoint(50, 50));
    QCOMPARE(findEdit(*f->form, 18)->text(), QStringLiteral("45"));
    QCOMPARE(findEdit(*f->form, 17)->text(), QStringLiteral("45"));
    // The release is the picture's click, which copies it.
    QCOMPARE(f->dialogs.messages(), QStringList{QStringLiteral("Изображение скопировано в буфер!")});
}

// A whole drag, frames included, run inside a build's drawing that lets messages run; then the
// build goes on and ends. Under the sanitizers this checks the memory as well.
void TestFigureTurn::testDragNestedInBuild()
{
    // 50 000 steps: the drawings let messages run. The first drag asks about the step and
    // ends with the box (No); later ones go on.
    f->setTexts({QStringLiteral("16=0,001")});
    build();
    Hand hand(f->form->orthogonalPicture(), f->form->orthogonalGrip());
    hand.drag(centre(), QPoint(-20, 0));
    QCOMPARE(f->dialogs.questions().size(), 1);
    QCOMPARE(findEdit(*f->form, 18)->text(), QStringLiteral("45"));

    int nested = 0;
    f->pump.hook = [&] {
        if (findLabel(*f->form, 33)->text() != QStringLiteral("Подождите, пожалуйста!") || nested++)
            return;
        hand.press(centre());
        hand.moveTo(centre() + QPoint(-30, 15), 12, 2);
        hand.release();
    };
    f->form->buildClicked();
    f->pump.hook = nullptr;
    QVERIFY(nested > 1);  // the build's drawing went on after the drag
    QCOMPARE(findEdit(*f->form, 18)->text(), QStringLiteral("75"));
    QCOMPARE(findEdit(*f->form, 17)->text(), QStringLiteral("60"));
    QVERIFY(f->idleButtons());
    QVERIFY(f->dialogs.messages().isEmpty());
    QCOMPARE(f->dialogs.questions().size(), 1);

    // Moves inside the drag's own frames, which let messages run as well.
    f->pump.hook = [&] {
        if (nested++ % 3 == 0)
            hand.moveTo(centre() + QPoint(-30 - nested % 40, 15), 1);
    };
    hand.press(centre());
    hand.moveTo(centre() + QPoint(-15, 0), 2);
    hand.tick();
    hand.release();
    f->pump.hook = nullptr;
    const auto last = f->form->orthogonalPicture()->shownImage();
    const int a = findScrollBar(*f->form, 1)->value(), b = findScrollBar(*f->form, 3)->value();
    QCOMPARE(findEdit(*f->form, 17)->text(), QStringLiteral("75"));
    QCOMPARE(findEdit(*f->form, 18)->text(), QString::number(a));
    picturedByBars(45, 315, 100);
    QVERIFY(samePixels(picturedByBars(a, b, 100), last));  // the last position is drawn
}

QTEST_MAIN(TestFigureTurn)
#include "test_figureturn.moc"
#include "forms/controlsbyname.h"

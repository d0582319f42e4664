/*
 * Passes the mouse, wheel and key events of one picture widget to m_turn and shows its state in
 * the cursor. The event filter picks the events, the two handlers translate them, and the calls
 * that act on m_turn run through guarded, which also tells whether grip and picture still exist
 * afterwards. Frames take the opposite way: a ticker is asked to schedule one, and its timeout
 * calls tick on m_turn.
 */
#include "shell/picturegrip.h"

#include "base/handlerguard.h"
#include "platform/monotonicclock.h"
#include "hosts/widgets/imagecontrol.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace vortella {

namespace {

constexpr double kFallbackRefreshHz = 60;

// An empty result means the key does not concern turning, and keyEvent then leaves it to the
// widget.
std::optional<turn::Key> turnKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return turn::Key::Left;
    case Qt::Key_Right:
        return turn::Key::Right;
    case Qt::Key_Up:
        return turn::Key::Up;
    case Qt::Key_Down:
        return turn::Key::Down;
    case Qt::Key_Plus:
    case Qt::Key_Equal:  // + without Shift on most layouts
        return turn::Key::Plus;
    case Qt::Key_Minus:
        return turn::Key::Minus;
    case Qt::Key_Home:
        return turn::Key::Home;
    default:
        return std::nullopt;
    }
}

} // namespace

// One tick per display frame, from a precise single-shot timer.
class PictureGrip::TimerTicker : public FrameTicker
{
public:
    TimerTicker(QWidget &picture, PictureGrip &grip)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        const QScreen *screen = picture.screen();
        const double hz = screen && screen->refreshRate() > 1 ? screen->refreshRate()
                                                               : kFallbackRefreshHz;
        // Whole milliseconds, at least 1: 60 Hz gives 16.67, rounded to 17, while the interval
        // kept below stays at 16666667 ns. At 2500 Hz the 0.4 would round to 0, and a zero timer
        // fires without any pause.
        m_timer.setInterval(std::max(1, static_cast<int>(std::lround(1000.0 / hz))));
        m_frameInterval = std::chrono::nanoseconds(std::llround(1e9 / hz));
        // The grip is the connection's context, so the connection ends with it. m_turn is not
        // built yet at this point; the lambda touches it only when the timer fires.
        QObject::connect(&m_timer, &QTimer::timeout, &grip, [&grip] {
            grip.guarded([&grip] { grip.m_turn.tick(); });
        });
    }

    void schedule() override
    {
        // A frame already waiting keeps its time. Restarting the timer would push the frame back
        // with every request, and a quick run of mouse moves could hold it off.
        if (!m_timer.isActive())
            m_timer.start();
    }
    void cancel() override { m_timer.stop(); }
    std::chrono::nanoseconds now() const override { return m_clock.now(); }
    std::chrono::nanoseconds frameInterval() const override { return m_frameInterval; }

private:
    QTimer m_timer;
    SteadyClock m_clock;
    std::chrono::nanoseconds m_frameInterval;
};

PictureGrip::PictureGrip(ImageControl &picture, ViewTurning &controls, TurnPicture &turnPicture,
                         Dialogs &dialogs)
    : QObject(&picture),
      m_picture(&picture),
      m_dialogs(dialogs),
      m_timerTicker(std::make_unique<TimerTicker>(picture, *this)),
      m_turn(controls, turnPicture, *m_timerTicker)
{
    picture.setFocusPolicy(Qt::StrongFocus);
    // Last in its window's Tab order: a window that opens or a control that hides hands the
    // focus on where it always went, and Tab still reaches the picture.
    QWidget *window = picture.window();
    QWidget *last = nullptr;
    // The focus chain is a ring, so the walk ends when it comes back to the window. The last Tab
    // stop found on the way is the one the picture is placed behind.
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w != &picture && (w->focusPolicy() & Qt::TabFocus))
            last = w;
    }
    if (last)
        QWidget::setTabOrder(last, &picture);
    picture.installEventFilter(this);
}

PictureGrip::~PictureGrip()
{
    // Members are destroyed in reverse order, m_turn before the ticker, so the timer is stopped
    // while both still exist.
    m_timerTicker->cancel();
}

void PictureGrip::setFrameTicker(FrameTicker *ticker)
{
    m_turn.setTicker(ticker ? *ticker : *m_timerTicker);
}

template<class Body>
bool PictureGrip::guarded(Body &&body)
{
    // The body may end with this grip deleted. The pointer is a local, so it can be tested first,
    // and m_picture is read only if the grip is still there.
    const QPointer<PictureGrip> self(this);
    runGuarded(m_dialogs, std::forward<Body>(body));
    return self && m_picture;
}

// True keeps the event from the picture widget, false lets it through. Entering only refreshes the
// cursor and is never taken.
bool PictureGrip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_picture)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        return mouseEvent(event);
    case QEvent::KeyPress:
        return keyEvent(event);
    case QEvent::Enter:
        showCursor();
        return false;
    default:
        return false;
    }
}

bool PictureGrip::mouseEvent(QEvent *event)
{
    // A local, so it can be returned even after the grip has gone. If the body fails before
    // setting it, it stays false and the event goes on to the widget.
    bool taken = false;
    if (event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        const int delta = wheel->angleDelta().y();
        const bool coarse = wheel->modifiers().testFlag(Qt::ControlModifier);
        guarded([&] { taken = m_turn.wheel(delta, coarse); });
        return taken;
    }
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->position().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press of a quick pair, so without this case a
    // drag begun on that second press would not start.
    case QEvent::MouseButtonDblClick:
        if (mouse->button() == Qt::LeftButton) {
            // The press reaches the widget as well: it gives the focus.
            if (guarded([&] { m_turn.press(at); }))
                showCursor();
        }
        return false;
    case QEvent::MouseMove:
        // Moves without the left button held, or without a press that m_turn knows of, belong to
        // the widget.
        if (!(mouse->buttons() & Qt::LeftButton) || !m_turn.pressed())
            return false;
        // The platform's drag distance goes along as the threshold that tells a drag from a
        // slightly shaky click.
        if (guarded([&] { taken = m_turn.move(at, QApplication::startDragDistance()); })) {
            // A drag, even one a box has ended already, is no click.
            if (taken)
                m_picture->cancelClick();
            showCursor();
        }
        return taken;
    case QEvent::MouseButtonRelease:
        if (mouse->button() != Qt::LeftButton || !m_turn.pressed())
            return false;
        // The drag's end is no click.
        if (guarded([&] { taken = m_turn.release(); }))
            showCursor();
        return taken;
    default:
        return false;
    }
}

bool PictureGrip::keyEvent(QEvent *event)
{
    const auto *key = static_cast<QKeyEvent *>(event);
    const auto which = turnKey(key->key());
    if (!which)
        return false;
    const Qt::KeyboardModifiers mods = key->modifiers();
    bool taken = false;
    // Shift and Ctrl are handed on as two flags, and m_turn decides whether the key is taken.
    guarded([&] {
        taken = m_turn.key(*which, mods.testFlag(Qt::ShiftModifier),
                           mods.testFlag(Qt::ControlModifier));
    });
    return taken;
}

void PictureGrip::showCursor()
{
    if (!m_picture)
        return;
    // Dragging is tested first, so the closed hand stays for the whole drag whatever canTurn says.
    // With neither state the widget falls back to its inherited cursor.
    if (m_turn.dragging())
        m_picture->setCursor(Qt::ClosedHandCursor);
    else if (m_turn.canTurn())
        m_picture->setCursor(Qt::OpenHandCursor);
    else
        m_picture->unsetCursor();
}

} // namespace vortella

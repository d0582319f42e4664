/*
 * Turns pointer, wheel and key input into scroll-bar positions and draws the picture to match.
 * Each gesture computes target positions with the turn rules, moveTo hands them to the bars, and a
 * bar that moved leads to a request to the coalescer, which calls back drawFrame. While a drag is
 * in motion a frame may use fewer points; watchRest or release then brings back the whole picture,
 * and settle lets the main window's picture follow. Drawings and questions can re-enter these
 * methods, so m_state and the bars are read again afterwards.
 */
#include "shell/core/figureturn.h"

#include "shell/core/viewfields.h"

#include <utility>

namespace vortella {

// The coalescer's callback captures this, so the object has to stay at its address while the
// coalescer can call it.
FigureTurn::FigureTurn(ViewTurning &controls, TurnPicture &picture, FrameTicker &ticker)
    : m_controls(controls),
      m_picture(picture),
      m_ticker(&ticker),
      m_coalescer(ticker, [this] { drawFrame(); })
{
}

void FigureTurn::tick()
{
    // The requested frame goes first, so watchRest judges by what that frame left on show.
    m_coalescer.tick();
    watchRest();
}

bool FigureTurn::canTurn() const
{
    return m_picture.showsOrthogonal() && m_controls.barEnabled(ViewControl::Alfa)
           && m_controls.barEnabled(ViewControl::Beta);
}

turn::BarPositions FigureTurn::positions() const
{
    return {m_controls.barPosition(ViewControl::Alfa), m_controls.barPosition(ViewControl::Beta),
            m_controls.barPosition(ViewControl::Scale)};
}

bool FigureTurn::press(QPoint at)
{
    if (!canTurn()) {
        m_state = State::Idle;
        return false;
    }
    m_state = State::Pressed;
    m_resting = false;
    m_pressAt = at;
    m_lastAt = at;
    // Each move is computed from these positions and the whole offset since the press, so moves
    // merged into one frame lose nothing.
    m_start = positions();
    return true;
}

bool FigureTurn::move(QPoint at, int dragDistance)
{
    if (m_state == State::Idle)
        return false;
    m_lastAt = at;
    if (m_asking)
        return true;
    if (m_state == State::Pressed) {
        // With a dragDistance of 10, an offset of (6, 4) is still a click and (6, 5) starts the
        // drag.
        if ((at - m_pressAt).manhattanLength() <= dragDistance)
            return false;
        // Set before the question, so that a release nested in it shows as a changed state below.
        m_state = State::Dragging;
        m_asking = true;
        try {
            m_controls.offerLargerStepOnce(ViewControl::Alfa);
        } catch (...) {
            // Left set, the flag would make later moves return early without turning anything.
            m_asking = false;
            throw;
        }
        m_asking = false;
        // A box ends the press; Yes has built anew from the larger step.
        if (m_state != State::Dragging)
            return true;
    }
    // Taken after the question, so the time it stood open does not count as rest.
    m_lastMoveAt = m_ticker->now();
    m_resting = false;
    if (!canTurn())
        return true;
    // Uses m_lastAt, as moves nested in the question may have brought a newer point than at.
    const QPoint offset = m_lastAt - m_pressAt;
    if (moveTo(turn::dragPositions(m_start, offset, m_picture.turnPictureSize())))
        m_coalescer.request();
    return true;
}

bool FigureTurn::release()
{
    const bool dragged = m_state == State::Dragging;
    // Idle before any drawing, so that drawFrame takes all points and settles by itself;
    // m_unsettled is left for settle below when no such frame was drawn.
    m_state = State::Idle;
    if (dragged) {
        // The picture is left whole.
        if (m_reducedShown)
            m_coalescer.request();
        m_coalescer.finish();
        if (m_unsettled)
            settle();
    }
    return dragged;
}

bool FigureTurn::wheel(int angleDelta, bool coarse)
{
    if (!m_picture.showsOrthogonal() || !m_controls.barEnabled(ViewControl::Scale))
        return false;
    const int notches = m_notches.add(angleDelta);
    if (notches == 0)
        return true;
    m_controls.offerLargerStepOnce(ViewControl::Scale);
    if (!m_controls.barEnabled(ViewControl::Scale))
        return true;
    turn::BarPositions to = positions();
    to.scale = turn::scalePosition(to.scale, notches, coarse);
    if (moveTo(to))
        m_coalescer.request();
    return true;
}

bool FigureTurn::key(turn::Key key, bool shift, bool ctrl)
{
    // Tested without the modifiers and before the question, so a key with nothing to move is
    // passed on without asking.
    auto allowed = [this](turn::Key k) {
        if (!m_picture.showsOrthogonal())
            return false;
        const bool rotate = m_controls.barEnabled(ViewControl::Alfa)
                            && m_controls.barEnabled(ViewControl::Beta);
        const bool scale = m_controls.barEnabled(ViewControl::Scale);
        return turn::keyPositions(positions(), k, false, false, rotate, scale).has_value();
    };
    if (!allowed(key))
        return false;
    const bool scaling = key == turn::Key::Plus || key == turn::Key::Minus;
    m_controls.offerLargerStepOnce(scaling ? ViewControl::Scale : ViewControl::Alfa);
    // Read again: the question lets messages run, and Yes builds anew.
    if (!m_picture.showsOrthogonal())
        return true;
    const auto to = turn::keyPositions(positions(), key, shift, ctrl,
                                       m_controls.barEnabled(ViewControl::Alfa)
                                           && m_controls.barEnabled(ViewControl::Beta),
                                       m_controls.barEnabled(ViewControl::Scale));
    if (to && moveTo(*to))
        m_coalescer.request();
    return true;
}

bool FigureTurn::moveTo(const turn::BarPositions &to)
{
    bool moved = false;
    // Each move runs the bar's handler; a bar is read again before it is moved.
    const std::pair<ViewControl, int> bars[] = {{ViewControl::Alfa, to.alfa},
                                                {ViewControl::Beta, to.beta},
                                                {ViewControl::Scale, to.scale}};
    // With bars at 30, 40, 5 and a target of 30, 45, 5, only Beta is moved and the result is true.
    for (const auto &[control, position] : bars) {
        if (m_controls.barPosition(control) != position && m_controls.barEnabled(control)) {
            m_controls.moveBarWithoutDrawing(control, position);
            moved = true;
        }
    }
    return moved;
}

void FigureTurn::drawFrame()
{
    // As a moved scroll bar: values change, the oscilloscope draws nothing.
    if (!m_controls.drawsOnMove() || !m_picture.showsOrthogonal())
        return;
    const std::int32_t all = m_picture.turnPointCount();
    const std::int32_t points =
        m_state == State::Dragging && !m_resting
            ? m_detail.movingPoints(all, m_picture.turnPictureSize().width(),
                                    m_ticker->frameInterval())
            : all;
    const bool reduced = points < all;
    const auto start = m_ticker->now();
    m_picture.drawTurnFrame(reduced ? points : 0);
    // The measured time feeds the choice of points for later moving frames.
    m_detail.measured(points, m_ticker->now() - start);
    m_reducedShown = reduced;
    m_lastFramePoints = points;
    // Read again: the drawing let messages run. A drag comes to rest at its release; a wheel
    // notch or a key with its frame.
    if (m_state == State::Dragging) {
        m_unsettled = true;
        if (reduced)
            m_ticker->schedule();  // the frames watch for the hand's rest
    } else if (reduced) {
        m_coalescer.request();  // let go meanwhile: the whole picture follows, and settles
    } else {
        settle();
    }
}

void FigureTurn::watchRest()
{
    if (m_state != State::Dragging || !m_reducedShown || m_coalescer.pending()
        || m_coalescer.drawing())
        return;
    // Looks again each frame until the time is up: after a move at 1000 ms, a tick at 1100 ms
    // waits and one at 1150 ms draws.
    if (m_ticker->now() - m_lastMoveAt < kRestTime) {
        m_ticker->schedule();
        return;
    }
    // Set before the tick below, since drawFrame reads it to choose all points.
    m_resting = true;
    m_coalescer.request();
    m_ticker->cancel();  // drawn now; a request made meanwhile schedules its own frame
    m_coalescer.tick();
}

void FigureTurn::settle()
{
    // Cleared before the redraw, so that a drag frame drawn during it can set the flag again.
    m_unsettled = false;
    if (m_picture.mainPictureFollows() && m_controls.drawsOnMove())
        m_controls.redrawOrthogonal();
}

} // namespace vortella

#pragma once

#include "shell/core/redrawcoalescer.h"
#include "shell/core/turndetail.h"
#include "shell/core/turnrules.h"

#include <chrono>
#include <cstdint>

#include <QPoint>
#include <QSize>

namespace vortella {

enum class ViewControl;

// The main window's view controls as a gesture on an orthogonal picture moves them: the
// three scroll bars with their rules, whichever window the picture is in.
class ViewTurning
{
public:
    virtual ~ViewTurning() = default;
    virtual int barPosition(ViewControl control) const = 0;
    // Whether the user could move the scroll bar now (after a build, not locked, R only in
    // the fixed scale).
    virtual bool barEnabled(ViewControl control) const = 0;
    // The scroll bar moved as the user moves it, with its handler's drawing left out.
    virtual void moveBarWithoutDrawing(ViewControl control, int position) = 0;
    // Whether a moved scroll bar would draw (curves sampled, oscilloscope switch clear).
    virtual bool drawsOnMove() const = 0;
    // The scroll bars' step question, once for the same step until answered otherwise.
    virtual void offerLargerStepOnce(ViewControl control) = 0;
    // The main window's orthogonal picture drawn anew, as a moved scroll bar draws it.
    virtual void redrawOrthogonal() = 0;
};

// The picture a gesture turns.
class TurnPicture
{
public:
    virtual ~TurnPicture() = default;
    virtual QSize turnPictureSize() const = 0;
    // Whether it shows the orthogonal picture now (the dimetric one has no angles).
    virtual bool showsOrthogonal() const = 0;
    // One frame at the current values; its plain curves from at least detailPoints of the
    // points, evenly spread (0: from all of them, the picture a scroll bar draws).
    virtual void drawTurnFrame(std::int32_t detailPoints) = 0;
    // How many points each curve has now (stepCount + 1).
    virtual std::int32_t turnPointCount() const = 0;
    // Whether the main window's orthogonal picture is drawn anew once a gesture on this one
    // comes to rest, as the moved scroll bars would have drawn it (false for that picture).
    virtual bool mainPictureFollows() const { return true; }
};

// Turning the orthogonal picture by hand: a drag turns Alfa and Beta, the wheel and the keys
// step the angles and R. Every value goes through the scroll bars' rules, so bars, fields and
// model show what moving the bars there would; the picture is drawn at most once a frame, while
// the hand drags from as few points as keep the frame within the display's (TurnDetail), and
// whole once the hand has rested kRestTime or let go. A
// press that does not move farther than the drag distance stays a click. Any call may run
// nested inside a drawing or a build that lets messages run, and a drawing or a question
// asked here lets messages run in turn: the state is read again after each.
class FigureTurn
{
public:
    FigureTurn(ViewTurning &controls, TurnPicture &picture, FrameTicker &ticker);

    // A left-button press at a point of the picture; false when the picture cannot be turned
    // now (the press is then only ever a click).
    bool press(QPoint at);
    // The pointer moved with the button held; true when it belongs to a drag. The press turns
    // into a drag once the pointer is farther than dragDistance pixels from where it was
    // pressed; the step question is asked then.
    bool move(QPoint at, int dragDistance);
    // The button released (or the press ended by a box); true when it ended a drag, which is
    // then no click. The last position is drawn at once.
    bool release();
    // Wheel or key; false when it has nothing to move.
    bool wheel(int angleDelta, bool coarse);
    bool key(turn::Key key, bool shift, bool ctrl);

    // The hand holding still this long during a drag counts as at rest.
    static constexpr std::chrono::milliseconds kRestTime{150};

    // The display's frame.
    void tick();

    bool pressed() const { return m_state != State::Idle; }
    bool dragging() const { return m_state == State::Dragging; }
    bool canTurn() const;
    // The points the last frame's curves were drawn from.
    std::int32_t lastFramePoints() const { return m_lastFramePoints; }
    void setTicker(FrameTicker &ticker)
    {
        m_ticker = &ticker;
        m_coalescer.setTicker(ticker);
    }

private:
    enum class State { Idle, Pressed, Dragging };

    turn::BarPositions positions() const;
    // Moves the bars that differ; true when any moved.
    bool moveTo(const turn::BarPositions &to);
    void drawFrame();
    void settle();
    // A frame from fewer points shows and the hand holds still: whole once it has rested.
    void watchRest();

    ViewTurning &m_controls;
    TurnPicture &m_picture;
    FrameTicker *m_ticker;
    RedrawCoalescer m_coalescer;
    TurnDetail m_detail;
    // The picture shows a frame drawn from fewer points than the curves have.
    bool m_reducedShown = false;
    // The dragging hand has rested: its frames are whole until it moves again.
    bool m_resting = false;
    std::chrono::nanoseconds m_lastMoveAt{0};
    std::int32_t m_lastFramePoints = 0;
    State m_state = State::Idle;
    QPoint m_pressAt;
    turn::BarPositions m_start;
    QPoint m_lastAt;
    // Inside the step question that starts a drag: moves are kept for after it.
    bool m_asking = false;
    // A frame of the drag is drawn, its rest not yet.
    bool m_unsettled = false;
    turn::WheelNotches m_notches;
};

} // namespace vortella

#pragma once

#include "shell/core/figureturn.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace vortella {

class Dialogs;
class ImageControl;

// Lets the hand turn an orthogonal picture: the mouse, the wheel and the keys on the picture
// widget go to FigureTurn. The widget takes the focus by click and Tab and shows an open hand
// where it can be turned, a closed one while it is dragged. A click without a drag reaches
// the widget as before; a drag's release does not. Frames come from a timer at the screen's
// refresh rate until a test puts its own ticker in place.
class PictureGrip : public QObject
{
    Q_OBJECT

public:
    PictureGrip(ImageControl &picture, ViewTurning &controls, TurnPicture &turnPicture,
                Dialogs &dialogs);
    ~PictureGrip() override;

    FigureTurn &turn() { return m_turn; }
    // Frames from the given ticker instead of the timer (null puts the timer back).
    void setFrameTicker(FrameTicker *ticker);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class TimerTicker;

    bool mouseEvent(QEvent *event);
    bool keyEvent(QEvent *event);
    void showCursor();
    // A handler's body, with its errors shown by the guard; false when the grip or its
    // picture went away meanwhile.
    template<class Body>
    bool guarded(Body &&body);

    QPointer<ImageControl> m_picture;
    Dialogs &m_dialogs;
    std::unique_ptr<TimerTicker> m_timerTicker;
    FigureTurn m_turn;
};

} // namespace vortella

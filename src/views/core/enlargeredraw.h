#pragma once

#include <QSize>
#include <QString>

#include <cstdint>

namespace vortella {

class Dialogs;
class PictureTarget;
struct DrawContext;

// The fit of the whole turned figure to the enlarged picture (fixed scale), kept by the window
// from one frame of a turn by hand to the next: the frames drawn while the hand moves take it
// instead of measuring every point of the figure each frame; every whole drawing fits anew.
struct EnlargeTurnFit
{
    bool valid = false;
    double baseScale = 0;
    QSize size;
    std::uint64_t generation = 0;
};

// What the redraw asks of the enlarged view window.
class EnlargeHost
{
public:
    virtual ~EnlargeHost() = default;
    virtual QSize windowSize() const = 0;
    virtual void setWindowSize(QSize size) = 0;
    virtual int panelWidth() const = 0;
    virtual int buttonWidth() const = 0;
    virtual void placeButton(int width, int left) = 0;
    virtual QString buttonCaption() const = 0;
    virtual void setButtonCaption(const QString &caption) = 0;
    virtual void setCaption(const QString &caption) = 0;
    virtual PictureTarget &drawingTarget() = 0;
    // The main window's scale switch "Фиксированный", which the orthogonal picture follows.
    virtual bool fixedScale() const = 0;
    // A drawing has ended (finished or stopped) at the given picture size.
    virtual void drawn(QSize pictureSize) { (void)pictureSize; }
    // Where the fit between a turn's frames is kept; none keeps none.
    virtual EnlargeTurnFit *turnFit() { return nullptr; }
};

// One tick of the redraw timer, after the timer was switched off: keep the window above its
// smallest size, lay out the save button, refuse without data, set the caption and draw the
// chosen picture at the picture's full size, with "Подождите, пожалуйста!" on the button
// meanwhile. The drawings pump messages: anything may run nested, this included.
class EnlargeRedraw
{
public:
    EnlargeRedraw(EnlargeHost &host, DrawContext &ctx, Dialogs &dialogs)
        : m_host(host), m_ctx(ctx), m_dialogs(dialogs)
    {
    }

    void run();
    // One frame of turning the orthogonal picture by hand: the picture alone at the window's
    // size, with nothing else of the tick (no size check, no wait caption), as a moved scroll
    // bar draws the main window's picture.
    // Its curves from at least detailPoints of the points (0: all); a frame of fewer points
    // takes the fit the turn's last frame made (EnlargeTurnFit), a whole one fits anew.
    void drawTurnFrame(std::int32_t detailPoints = 0);
    // The chosen picture drawn once more on another target (the picture at its client size for
    // saving, when the screen shows it in device pixels), with nothing else of the tick. False
    // without data or when the drawing was stopped or overtaken by a new sampling.
    bool drawOn(PictureTarget &target);

private:
    void drawOrthogonalPicture(PictureTarget &target, std::int32_t detailPoints = 0,
                               EnlargeTurnFit *turnFit = nullptr);
    void forgetTurnFit();
    // Draws with the wait caption on the button, then restores its caption and stops loops.
    template<class Draw>
    void drawWaiting(Draw &&draw);

    EnlargeHost &m_host;
    DrawContext &m_ctx;
    Dialogs &m_dialogs;
};

} // namespace vortella

#pragma once

#include "hosts/imagerecycler.h"
#include "hosts/picturetarget.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

class QPainter;

namespace vortella {

// A picture in a window: shows the image of the drawing that touched it last. It never
// draws itself; renderers draw into a canvas that attaches its image here. Given a focus
// policy, it shows a focus frame over the picture while it has the focus.
class ImageControl : public QWidget, public PictureTarget
{
    Q_OBJECT

public:
    explicit ImageControl(QWidget *parent = nullptr);

    QSize clientSize() const override;
    // The screen's device pixels per client pixel: drawings lay out on the device pixels, and
    // their image is shown one image pixel per device pixel.
    qreal pixelRatio() const override;
    void attach(std::shared_ptr<const QImage> image) override;
    void refresh() override;
    void drawingEnded(const std::shared_ptr<const QImage> &image, bool whole) override;
    bool wantsAreaDrawn() const override { return m_recycler.enabled(); }
    std::shared_ptr<QImage> imageToRedraw(QSize size, QRect &drawn) override;
    void areaDrawn(const std::shared_ptr<const QImage> &image, QRect drawn) override;

    // A new drawing paints over the image shown, when nothing else holds it, clearing what
    // the last one drew, and the control repaints only what changed: a large picture drawn
    // again and again (a turn by hand) costs no clearing and copying of all its pixels.
    void setRedrawsInPlace(bool inPlace) { m_recycler.setEnabled(inPlace); }

    // Whether the image shown is a drawing that ended whole: not one still under way, stopped
    // or cut short.
    bool drawnWhole() const { return m_drawnWhole; }

    // The image shown now (null before the first drawing).
    std::shared_ptr<const QImage> shownImage() const { return m_image; }

    // Drawn over the image on the screen only: never part of the image itself, so neither a
    // saved picture nor a copy holds it. Empty for none. Overlays of several layers are
    // painted in the layers' order; the one-argument form is layer 0.
    void setOverlay(std::function<void(QPainter &)> overlay) { setOverlay(0, std::move(overlay)); }
    void setOverlay(int layer, std::function<void(QPainter &)> overlay);
    // The image's pixels per client pixel as the screen shows it (2 at 200 %). Overlays paint in
    // the image's pixels: their lines and marks grow by it to look as they do at 100 %.
    qreal overlayScale() const { return devicePixelRatioF(); }

    // A growing drawing is repainted at most once a display frame: a refresh sooner after the
    // last repaint is held until the frame is over (a timer, run by the drawing's next pump
    // past that moment), so the picture still grows on the screen at the display's rate
    // while the pumps between cost no fill and copy of the window. Tests give their clock.
    using Clock = std::function<std::chrono::nanoseconds()>;
    void setRepaintClock(Clock clock) { m_clock = std::move(clock); }
    // Whether a refresh waits for the end of the display frame.
    bool repaintHeld() const { return m_heldRefresh.isActive(); }

    // The left-button press under way is no longer a click (it has become a drag).
    void cancelClick() { m_pressed = false; }

    // While one of these lives, drawings touch the picture without repainting it; it is
    // repainted once at the end, so a frame of a turn shows whole, not growing at every pump.
    class WholeFrame
    {
    public:
        explicit WholeFrame(ImageControl &control);
        ~WholeFrame();
        WholeFrame(const WholeFrame &) = delete;
        WholeFrame &operator=(const WholeFrame &) = delete;

    private:
        QPointer<ImageControl> m_control;
    };

signals:
    void clicked();
    // A drawing attached or refreshed the image: what the screen shows is about to change.
    void shown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::shared_ptr<const QImage> m_image;
    std::map<int, std::function<void(QPainter &)>> m_overlays;
    // A click is a press and a release of the left button, both on the picture.
    bool m_pressed = false;
    int m_heldRepaints = 0;
    bool m_drawnWhole = false;

    std::chrono::nanoseconds frameInterval() const;
    void repaintNow();
    // Repaints what the drawings changed since the last repaint (all of it when not known).
    void updateChanged();
    ImageRecycler m_recycler;
    Clock m_clock;
    std::chrono::nanoseconds m_lastRepaint = std::chrono::nanoseconds::min();
    QTimer m_heldRefresh;
};

} // namespace vortella

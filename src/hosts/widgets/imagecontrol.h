#pragma once

#include "hosts/picturetarget.h"

#include <QPointer>
#include <QWidget>

#include <functional>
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
    void attach(std::shared_ptr<const QImage> image) override;
    void refresh() override;

    // The image shown now (null before the first drawing).
    std::shared_ptr<const QImage> shownImage() const { return m_image; }

    // Drawn over the image on the screen only: never part of the image itself, so neither a
    // saved picture nor a copy holds it. Empty for none.
    void setOverlay(std::function<void(QPainter &)> overlay);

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
    std::function<void(QPainter &)> m_overlay;
    // A click is a press and a release of the left button, both on the picture.
    bool m_pressed = false;
    int m_heldRepaints = 0;
};

} // namespace vortella

#pragma once

#include "platform/core/picturetarget.h"

#include <QWidget>

#include <functional>
#include <memory>

class QPainter;

namespace vortella {

// A picture in a window: shows the image of the drawing that touched it last. It never
// draws itself; renderers draw into a canvas that attaches its image here.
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

signals:
    void clicked();
    // A drawing attached or refreshed the image: what the screen shows is about to change.
    void shown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::shared_ptr<const QImage> m_image;
    std::function<void(QPainter &)> m_overlay;
};

} // namespace vortella

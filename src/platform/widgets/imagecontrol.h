#pragma once

#include "platform/core/picturetarget.h"

#include <QWidget>

#include <memory>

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

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::shared_ptr<const QImage> m_image;
};

} // namespace vortella

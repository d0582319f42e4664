#include "platform/widgets/imagecontrol.h"

#include <QMouseEvent>
#include <QPainter>

namespace vortella {

ImageControl::ImageControl(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize ImageControl::clientSize() const
{
    return size();
}

void ImageControl::attach(std::shared_ptr<const QImage> image)
{
    m_image = std::move(image);
    update();
}

void ImageControl::refresh()
{
    update();
}

void ImageControl::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    p.fillRect(r, Qt::white);
    if (m_image)
        p.drawImage(r.topLeft(), *m_image, r);
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace vortella

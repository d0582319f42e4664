/*
 * Shows a shared image in a widget with an optional overlay on top; attaching, refreshing or
 * changing the overlay only schedules a repaint, and paintEvent draws later.
 */
#include "platform/widgets/imagecontrol.h"

#include <QMouseEvent>
#include <QPainter>

namespace vortella {

ImageControl::ImageControl(QWidget *parent) : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent must fill the whole exposed rectangle,
    // even with no image.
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
    emit shown();
}

void ImageControl::refresh()
{
    update();
    emit shown();
}

void ImageControl::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    p.fillRect(r, Qt::white);
    if (m_image)
        p.drawImage(r.topLeft(), *m_image, r);
    if (m_overlay && m_image)
        m_overlay(p);
}

void ImageControl::setOverlay(std::function<void(QPainter &)> overlay)
{
    m_overlay = std::move(overlay);
    update();
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event)
{
    // A button released outside the widget, after dragging away, is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace vortella

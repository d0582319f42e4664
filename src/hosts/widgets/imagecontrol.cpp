#include "hosts/widgets/imagecontrol.h"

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
    refresh();
}

void ImageControl::refresh()
{
    if (m_heldRepaints == 0) {
        update();
        emit shown();
    }
}

ImageControl::WholeFrame::WholeFrame(ImageControl &control) : m_control(&control)
{
    ++control.m_heldRepaints;
}

ImageControl::WholeFrame::~WholeFrame()
{
    if (m_control && --m_control->m_heldRepaints == 0)
        m_control->refresh();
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
    if (hasFocus()) {
        // The focus frame inverts what lies beneath, so it shows on any background and
        // leaves the picture itself as it was drawn.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ImageControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void ImageControl::setOverlay(std::function<void(QPainter &)> overlay)
{
    m_overlay = std::move(overlay);
    update();
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

} // namespace vortella

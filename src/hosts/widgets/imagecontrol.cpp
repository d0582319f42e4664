#include "hosts/widgets/imagecontrol.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include <cmath>

namespace vortella {

ImageControl::ImageControl(QWidget *parent)
    : QWidget(parent)
    , m_clock([] { return std::chrono::steady_clock::now().time_since_epoch(); })
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_heldRefresh.setSingleShot(true);
    connect(&m_heldRefresh, &QTimer::timeout, this, &ImageControl::repaintNow);
}

QSize ImageControl::clientSize() const
{
    return size();
}

qreal ImageControl::pixelRatio() const
{
    return devicePixelRatioF();
}

void ImageControl::attach(std::shared_ptr<const QImage> image)
{
    m_image = std::move(image);
    m_recycler.attached(m_image);
    m_drawnWhole = false;
    // A new drawing shows at once.
    if (m_heldRepaints == 0)
        repaintNow();
}

void ImageControl::drawingEnded(const std::shared_ptr<const QImage> &image, bool whole)
{
    if (image != m_image)
        return;
    m_drawnWhole = whole;
    // What is painted over the picture may depend on it; a whole frame held back is repainted
    // when it is let go.
    if (m_heldRepaints == 0 && m_heldRefresh.isActive())
        repaintNow();  // the end shows at once
    else if (m_heldRepaints == 0)
        updateChanged();
}

std::shared_ptr<QImage> ImageControl::imageToRedraw(QSize size, QRect &drawn)
{
    return m_recycler.take(m_image, size, drawn);
}

void ImageControl::areaDrawn(const std::shared_ptr<const QImage> &image, QRect drawn)
{
    m_recycler.areaDrawn(image, drawn);
}

void ImageControl::updateChanged()
{
    const std::optional<QRect> changed = m_recycler.takeChanged();
    // The changed area is in image pixels, painted one to one only at ratio 1; overlays may
    // change anywhere.
    if (changed && m_overlays.empty() && devicePixelRatioF() == 1.0)
        update(*changed);
    else
        update();
}

std::chrono::nanoseconds ImageControl::frameInterval() const
{
    const QScreen *on = screen();
    const qreal hertz = on && on->refreshRate() >= 1 ? on->refreshRate() : 60;
    return std::chrono::nanoseconds(static_cast<std::int64_t>(std::floor(1e9 / hertz)));
}

void ImageControl::repaintNow()
{
    m_heldRefresh.stop();
    m_lastRepaint = m_clock();
    updateChanged();
    emit shown();
}

void ImageControl::refresh()
{
    if (m_heldRepaints != 0 || m_heldRefresh.isActive())
        return;
    const std::chrono::nanoseconds interval = frameInterval(), now = m_clock();
    if (m_lastRepaint == std::chrono::nanoseconds::min() || now - m_lastRepaint >= interval) {
        repaintNow();
        return;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(interval - (now - m_lastRepaint));
    m_heldRefresh.start(static_cast<int>(left.count()));
}

ImageControl::WholeFrame::WholeFrame(ImageControl &control) : m_control(&control)
{
    ++control.m_heldRepaints;
}

ImageControl::WholeFrame::~WholeFrame()
{
    // The whole frame shows at once: the turn paces its frames itself.
    if (m_control && --m_control->m_heldRepaints == 0)
        m_control->repaintNow();
}

void ImageControl::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    // The image is in the screen's device pixels, whatever ratio its lines were drawn for.
    const qreal ratio = devicePixelRatioF();
    // White where no opaque picture covers the control: the picture is painted over the rest.
    if (m_image && ratio == 1.0 && !m_image->hasAlphaChannel()) {
        for (const QRect &bare : QRegion(r).subtracted(QRect(QPoint(0, 0), m_image->size())))
            p.fillRect(bare, Qt::white);
    } else {
        p.fillRect(r, Qt::white);
    }
    if (m_image && ratio == 1.0)
        p.drawImage(r.topLeft(), *m_image, r);
    else if (m_image) {
        // An image drawn in device pixels, shown at its client size: pixel for pixel.
        p.drawImage(QRectF(0, 0, m_image->width() / ratio, m_image->height() / ratio), *m_image);
    }
    if (m_image && !m_overlays.empty() && ratio == 1.0) {
        for (const auto &[layer, overlay] : m_overlays)
            overlay(p);
    } else if (m_image && !m_overlays.empty()) {
        // Overlays place themselves in the image's pixels: on a layer of the image's size whose
        // points are the screen's, so their type comes out at the size it has at ratio 1.
        QImage layer(m_image->size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        layer.setDotsPerMeterX(qRound(layer.dotsPerMeterX() * ratio));
        layer.setDotsPerMeterY(qRound(layer.dotsPerMeterY() * ratio));
        {
            QPainter onLayer(&layer);
            onLayer.setFont(font());
            for (const auto &[number, overlay] : m_overlays)
                overlay(onLayer);
        }
        p.drawImage(QRectF(0, 0, layer.width() / ratio, layer.height() / ratio), layer);
    }
    // The focus frame lies on the control's outermost pixels: a repaint inside them (a turned
    // picture whose lines keep off the border) leaves it as it is.
    if (hasFocus() && !rect().adjusted(1, 1, -1, -1).contains(r)) {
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

void ImageControl::setOverlay(int layer, std::function<void(QPainter &)> overlay)
{
    if (overlay)
        m_overlays[layer] = std::move(overlay);
    else
        m_overlays.erase(layer);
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

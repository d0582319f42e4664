#include "sound/soundmarkeroverlay.h"

#include "model/modelstate.h"
#include "platform/widgets/imagecontrol.h"

#include <QPainter>

namespace vortella {

namespace {

// Thin and in a colour of its own, so it reads over any of the curves' colours.
const QColor kMarkColor(255, 0, 160);
constexpr double kCrossHalf = 6;  // pixels
constexpr double kDotRadius = 3;

void paintDot(QPainter &painter, const QPointF &at)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkColor);
    painter.drawEllipse(at, kDotRadius, kDotRadius);
}

} // namespace

SoundMarkerOverlay::SoundMarkerOverlay(ImageControl &dimetric, ImageControl &orthogonal,
                                       const ModelState &model, QObject *parent)
    : QObject(parent), m_dimetric(&dimetric), m_orthogonal(&orthogonal), m_model(model)
{
    m_dimetricLayout = m_orthogonalLayout = soundmarker::Layout::of(model);
    connect(&dimetric, &ImageControl::shown, this,
            [this] { m_dimetricLayout = soundmarker::Layout::of(m_model); });
    connect(&orthogonal, &ImageControl::shown, this,
            [this] { m_orthogonalLayout = soundmarker::Layout::of(m_model); });
    dimetric.setOverlay([this](QPainter &p) { paintDimetric(p); });
    orthogonal.setOverlay([this](QPainter &p) { paintOrthogonal(p); });
}

SoundMarkerOverlay::~SoundMarkerOverlay()
{
    if (m_dimetric)
        m_dimetric->setOverlay({});
    if (m_orthogonal)
        m_orthogonal->setOverlay({});
}

void SoundMarkerOverlay::setTime(std::optional<double> modelTime)
{
    if (!modelTime && !m_time)
        return;
    m_time = modelTime;
    // Only a repaint of what is shown: no picture is drawn again.
    if (m_dimetric)
        m_dimetric->update();
    if (m_orthogonal)
        m_orthogonal->update();
}

std::optional<QPointF> SoundMarkerOverlay::dimetricAxisMark() const
{
    return m_time ? soundmarker::dimetricAxisPoint(m_dimetricLayout, *m_time) : std::nullopt;
}

std::optional<QPointF> SoundMarkerOverlay::dimetricFigureMark() const
{
    return m_time ? soundmarker::dimetricFigurePoint(m_dimetricLayout, *m_time) : std::nullopt;
}

std::optional<QPointF> SoundMarkerOverlay::orthogonalMark() const
{
    if (!m_time || !m_orthogonal)
        return std::nullopt;
    const auto image = m_orthogonal->shownImage();
    return image ? soundmarker::orthogonalFigurePoint(m_orthogonalLayout, *m_time, image->size())
                 : std::nullopt;
}

void SoundMarkerOverlay::paintDimetric(QPainter &painter) const
{
    const auto axis = dimetricAxisMark();
    if (!axis)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kMarkColor, 1));
    // A small a1/a2 cross where the time axis is now.
    painter.drawLine(*axis - QPointF(kCrossHalf, 0), *axis + QPointF(kCrossHalf, 0));
    painter.drawLine(*axis - QPointF(0, kCrossHalf), *axis + QPointF(0, kCrossHalf));
    if (const auto figure = dimetricFigureMark()) {
        painter.drawLine(*axis, *figure);
        paintDot(painter, *figure);
    }
    painter.restore();
}

void SoundMarkerOverlay::paintOrthogonal(QPainter &painter) const
{
    const auto at = orthogonalMark();
    if (!at)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintDot(painter, *at);
    painter.restore();
}

} // namespace vortella

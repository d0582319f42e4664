#include "sound/soundmarkeroverlay.h"

#include "model/modelstate.h"
#include "hosts/widgets/imagecontrol.h"

#include <QPainter>

namespace vortella {

namespace {

// Thin and in a colour of its own, so it reads over any of the curves' colours.
const QColor kMarkColor(255, 0, 160);
constexpr double kCrossHalf = 6;  // pixels
constexpr double kDotRadius = 3;

// `scale` is the picture's pixels per pixel of a screen at 100 % (ImageControl::overlayScale):
// the marks look the same on any screen.
void paintDot(QPainter &painter, const QPointF &at, qreal scale)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkColor);
    painter.drawEllipse(at, kDotRadius * scale, kDotRadius * scale);
}

// The runs of the stretch through a picture's point function; a run breaks where a point
// cannot be placed.
template <typename PointAt>
std::vector<QPolygonF> trail(const soundmarker::Layout &layout, const soundmarker::Stretch &s,
                             PointAt pointAt)
{
    // If the third of five times in a run cannot be placed, the result is two lines, first to
    // second and fourth to fifth, not one drawn across the gap.
    std::vector<QPolygonF> lines;
    for (const std::vector<double> &times : soundmarker::trailTimes(layout, s.from, s.to)) {
        QPolygonF line;
        for (const double t : times) {
            if (const std::optional<QPointF> p = pointAt(t)) {
                line << *p;
            } else if (!line.isEmpty()) {
                lines.push_back(line);
                line.clear();
            }
        }
        // The rest of a run needs two points to make a line; it is empty when the run's last time
        // could not be placed.
        if (line.size() > 1)
            lines.push_back(line);
    }
    return lines;
}

// One pixel of the screen at 100 % wide and not smoothed: the cheapest line there is. The
// picture is painted on the thread that also feeds the audio output, 25 times a second.
void paintTrail(QPainter &painter, const std::vector<QPolygonF> &lines, qreal scale)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kMarkColor, scale == 1 ? 0 : scale));
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF &line : lines)
        painter.drawPolyline(line);
    painter.restore();
}

} // namespace

SoundMarkerOverlay::SoundMarkerOverlay(ImageControl &dimetric, ImageControl &orthogonal,
                                       const ModelState &model, QObject *parent)
    : QObject(parent), m_dimetric(&dimetric), m_orthogonal(&orthogonal), m_model(model)
{
    // These layouts serve until each picture's first shown signal.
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
    // The pointers are QPointers, so a picture destroyed before the overlay reads as null here and
    // in the other methods.
    if (m_dimetric)
        m_dimetric->setOverlay({});
    if (m_orthogonal)
        m_orthogonal->setOverlay({});
}

void SoundMarkerOverlay::setStretch(std::optional<soundmarker::Stretch> stretch)
{
    // An unchanged stretch, such as none after none, costs no repaint.
    if (stretch == m_stretch)
        return;
    m_stretch = std::move(stretch);
    // Only a repaint of what is shown: no picture is drawn again.
    if (m_dimetric)
        m_dimetric->update();
    if (m_orthogonal)
        m_orthogonal->update();
}

const soundmarker::Stretch *SoundMarkerOverlay::heardIn(const soundmarker::Layout &layout,
                                                        const ImageControl *picture) const
{
    // Only a picture drawn to its end: a stopped or unfinished one lacks stretches of its curves.
    if (!picture || !picture->drawnWhole())
        return nullptr;
    return m_stretch && m_stretch->oscillations == layout.shown ? &*m_stretch : nullptr;
}

std::optional<QPointF> SoundMarkerOverlay::dimetricAxisMark() const
{
    const soundmarker::Stretch *s = heardIn(m_dimetricLayout, m_dimetric);
    return s ? soundmarker::dimetricAxisPoint(m_dimetricLayout, s->to) : std::nullopt;
}

std::optional<QPointF> SoundMarkerOverlay::dimetricFigureMark() const
{
    const soundmarker::Stretch *s = heardIn(m_dimetricLayout, m_dimetric);
    return s ? soundmarker::dimetricFigurePoint(m_dimetricLayout, s->to) : std::nullopt;
}

std::optional<QPointF> SoundMarkerOverlay::orthogonalMark() const
{
    const soundmarker::Stretch *s = heardIn(m_orthogonalLayout, m_orthogonal);
    if (!s || !m_orthogonal)
        return std::nullopt;
    const auto image = m_orthogonal->shownImage();
    return image ? soundmarker::orthogonalFigurePoint(m_orthogonalLayout, s->to, image->size())
                 : std::nullopt;
}

std::vector<QPolygonF> SoundMarkerOverlay::dimetricAxisTrail() const
{
    const soundmarker::Stretch *s = heardIn(m_dimetricLayout, m_dimetric);
    if (!s)
        return {};
    // The axis is straight: each run from its first point to its last.
    std::vector<QPolygonF> lines;
    for (const std::vector<double> &times : soundmarker::trailTimes(m_dimetricLayout, s->from, s->to)) {
        const auto a = soundmarker::dimetricAxisPoint(m_dimetricLayout, times.front());
        const auto b = soundmarker::dimetricAxisPoint(m_dimetricLayout, times.back());
        if (a && b)
            lines.push_back(QPolygonF{*a, *b});
    }
    return lines;
}

std::vector<QPolygonF> SoundMarkerOverlay::dimetricFigureTrail() const
{
    const soundmarker::Stretch *s = heardIn(m_dimetricLayout, m_dimetric);
    if (!s)
        return {};
    return trail(m_dimetricLayout, *s, [this](double t) {
        return soundmarker::dimetricFigurePoint(m_dimetricLayout, t);
    });
}

std::vector<QPolygonF> SoundMarkerOverlay::orthogonalTrail() const
{
    const soundmarker::Stretch *s = heardIn(m_orthogonalLayout, m_orthogonal);
    if (!s || !m_orthogonal)
        return {};
    const auto image = m_orthogonal->shownImage();
    if (!image)
        return {};
    const QSize size = image->size();
    return trail(m_orthogonalLayout, *s, [this, size](double t) {
        return soundmarker::orthogonalFigurePoint(m_orthogonalLayout, t, size);
    });
}

void SoundMarkerOverlay::paintDimetric(QPainter &painter) const
{
    const auto axis = dimetricAxisMark();
    if (!axis)
        return;
    const qreal scale = m_dimetric->overlayScale();
    const qreal cross = kCrossHalf * scale;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintTrail(painter, dimetricAxisTrail(), scale);
    paintTrail(painter, dimetricFigureTrail(), scale);
    painter.setPen(QPen(kMarkColor, scale));
    // A small a1/a2 cross where the time axis is now, joined to the figure's point.
    painter.drawLine(*axis - QPointF(cross, 0), *axis + QPointF(cross, 0));
    painter.drawLine(*axis - QPointF(0, cross), *axis + QPointF(0, cross));
    if (const auto figure = dimetricFigureMark()) {
        painter.drawLine(*axis, *figure);
        paintDot(painter, *figure, scale);
    }
    painter.restore();
}

void SoundMarkerOverlay::paintOrthogonal(QPainter &painter) const
{
    const auto at = orthogonalMark();
    if (!at)
        return;
    const qreal scale = m_orthogonal->overlayScale();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintTrail(painter, orthogonalTrail(), scale);
    paintDot(painter, *at, scale);
    painter.restore();
}

} // namespace vortella

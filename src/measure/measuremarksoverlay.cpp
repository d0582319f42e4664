/*
 * Keeps a snapshot of what the picture's last drawing showed and paints the marks from it. Each
 * drawing refreshes the snapshot and, when the oscillations or the period differ, the readouts;
 * painting on screen and into a copy then works from these, not from the live model, which can
 * change between drawings. One check of what is missing guards both paths and must pass before the
 * snapshot is used.
 */
#include "measure/measuremarksoverlay.h"

#include "measure/core/markspainter.h"
#include "model/modelstate.h"
#include "hosts/widgets/imagecontrol.h"

#include <QImage>
#include <QPainter>

namespace vortella {

MeasureMarksOverlay::MeasureMarksOverlay(ImageControl &orthogonal, const ModelState &model,
                                         QObject *parent)
    : QObject(parent), m_picture(&orthogonal), m_model(model)
{
    connect(&orthogonal, &ImageControl::shown, this, &MeasureMarksOverlay::pictureShown);
    orthogonal.setOverlay(kLayer, [this](QPainter &p) { paint(p); });
}

MeasureMarksOverlay::~MeasureMarksOverlay()
{
    // The layer's function captures this, so it has to go before the object does; the pointer is
    // null if the picture went first.
    if (m_picture)
        m_picture->setOverlay(kLayer, {});
}

void MeasureMarksOverlay::pictureShown()
{
    // Plain numbers only: a drawing shows its picture from inside its pumps too.
    const ModelState &m = m_model;
    const Shown now{m.sampled, m.period, m.ortScale, m.alfa, m.beta};
    if (now == m_shown)
        return;
    // Compared with the old snapshot, so worked out before that is replaced. A new scale or angle
    // alone is stored for painting but leaves the readouts and emits nothing.
    const bool changed = !m_shown || now.oscillations != m_shown->oscillations
                         || now.period != m_shown->period;
    m_shown = now;
    if (changed) {
        m_readouts = measure::readoutsOf(now.oscillations);
        emit shownChanged();
    }
}

void MeasureMarksOverlay::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (m_picture)
        m_picture->update();
}

MeasureMarksOverlay::Absence MeasureMarksOverlay::absence() const
{
    return m_enabled ? absenceWhenOn() : Absence::Off;
}

MeasureMarksOverlay::Absence MeasureMarksOverlay::absenceWhenOn() const
{
    // Must stay first: the later steps and the callers dereference these without checking again.
    if (!m_shown || !m_readouts || !m_picture || !m_picture->shownImage())
        return Absence::NoPicture;
    if (m_shown->alfa != 0 || m_shown->beta != 0)
        return Absence::Turned;
    if (measure::figureMarks(*m_readouts).empty())
        return Absence::NotClosed;
    return Absence::None;
}

measure::FigureMarks MeasureMarksOverlay::marks() const
{
    return absence() == Absence::None ? measure::figureMarks(*m_readouts) : measure::FigureMarks{};
}

void MeasureMarksOverlay::paint(QPainter &painter) const
{
    paintMarks(painter, marks());
}

void MeasureMarksOverlay::paintMarks(QPainter &painter, const measure::FigureMarks &marks) const
{
    if (marks.empty())
        return;
    const QSize size = m_picture->shownImage()->size();
    measure::MarksPainter marksPainter;
    marksPainter.pixelScale = m_picture->overlayScale();
    marksPainter.paint(painter, marks, m_shown->scale, size, m_shown->oscillations.A1,
                       m_shown->oscillations.A2);
}

std::optional<QImage> MeasureMarksOverlay::paintedCopy() const
{
    if (absenceWhenOn() != Absence::None)
        return std::nullopt;
    QImage copy = m_picture->shownImage()->convertToFormat(QImage::Format_RGB32);
    // The labels' type at the size the screen shows it, as on the overlay's layer.
    const int dotsX = copy.dotsPerMeterX(), dotsY = copy.dotsPerMeterY();
    // Type given in points becomes pixels through the image's resolution: at a scale of 2, 3780
    // dots per metre become 7560 and a label takes twice the pixels.
    const qreal scale = m_picture->overlayScale();
    copy.setDotsPerMeterX(qRound(dotsX * scale));
    copy.setDotsPerMeterY(qRound(dotsY * scale));
    QPainter painter(&copy);
    paintMarks(painter, measure::figureMarks(*m_readouts));
    painter.end();
    copy.setDotsPerMeterX(dotsX);
    copy.setDotsPerMeterY(dotsY);
    return copy;
}

} // namespace vortella

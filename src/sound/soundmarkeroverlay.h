#pragma once

#include "sound/core/soundmarker.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QPainter;

namespace vortella {

class ImageControl;
struct ModelState;

// The sound's place in the main window's two pictures: a thin cross on the dimetric time axis
// with a dot on the spatial figure, and a dot on the orthogonal figure. Painted over the shown
// images only, so the pictures, their saved files and copies never hold it; a drawing is never
// waited for. Each picture keeps the layout its own last drawing left.
class SoundMarkerOverlay : public QObject
{
    Q_OBJECT

public:
    SoundMarkerOverlay(ImageControl &dimetric, ImageControl &orthogonal, const ModelState &model,
                       QObject *parent = nullptr);
    ~SoundMarkerOverlay() override;

    // The model time of the sound now, or none when nothing plays.
    void setTime(std::optional<double> modelTime);
    std::optional<double> time() const { return m_time; }

    // Where the marks stand now in each picture, none where nothing is drawn.
    std::optional<QPointF> dimetricAxisMark() const;
    std::optional<QPointF> dimetricFigureMark() const;
    std::optional<QPointF> orthogonalMark() const;

private:
    void paintDimetric(QPainter &painter) const;
    void paintOrthogonal(QPainter &painter) const;

    QPointer<ImageControl> m_dimetric;
    QPointer<ImageControl> m_orthogonal;
    const ModelState &m_model;
    soundmarker::Layout m_dimetricLayout;
    soundmarker::Layout m_orthogonalLayout;
    std::optional<double> m_time;
};

} // namespace vortella

#pragma once

#include "sound/core/soundmarker.h"

#include <QObject>
#include <QPointer>
#include <QPolygonF>

#include <optional>
#include <vector>

class QPainter;

namespace vortella {

class ImageControl;
struct ModelState;

// The sound's place in the main window's two pictures: the stretch of the figure sounded since
// the last frame as a thin trail, ending in a dot where the sound is now, and in the dimetric
// picture the same stretch of the time axis with a small cross at its end. A picture that shows
// other oscillations than those sounding gets no marks. Painted over the shown images only, so
// the pictures, their saved files and copies never hold it; a drawing is never waited for. Each
// picture keeps the layout its own last drawing left, and gets marks only once that drawing
// ended whole.
class SoundMarkerOverlay : public QObject
{
    Q_OBJECT

public:
    SoundMarkerOverlay(ImageControl &dimetric, ImageControl &orthogonal, const ModelState &model,
                       QObject *parent = nullptr);
    ~SoundMarkerOverlay() override;

    // What sounded since the last frame, or none when nothing plays.
    void setStretch(std::optional<soundmarker::Stretch> stretch);
    const std::optional<soundmarker::Stretch> &stretch() const { return m_stretch; }

    // Where the sound is now in each picture, none where nothing is drawn.
    std::optional<QPointF> dimetricAxisMark() const;
    std::optional<QPointF> dimetricFigureMark() const;
    std::optional<QPointF> orthogonalMark() const;
    // The trails, as lines through the points of each run.
    std::vector<QPolygonF> dimetricAxisTrail() const;
    std::vector<QPolygonF> dimetricFigureTrail() const;
    std::vector<QPolygonF> orthogonalTrail() const;

private:
    // The stretch when the picture drawn with this layout shows its oscillations, drawn whole.
    const soundmarker::Stretch *heardIn(const soundmarker::Layout &layout,
                                        const ImageControl *picture) const;
    void paintDimetric(QPainter &painter) const;
    void paintOrthogonal(QPainter &painter) const;

    QPointer<ImageControl> m_dimetric;
    QPointer<ImageControl> m_orthogonal;
    const ModelState &m_model;
    soundmarker::Layout m_dimetricLayout;
    soundmarker::Layout m_orthogonalLayout;
    std::optional<soundmarker::Stretch> m_stretch;
};

} // namespace vortella

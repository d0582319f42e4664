#pragma once

#include "measure/core/figuremarks.h"
#include "measure/core/readouts.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <optional>

class QImage;
class QPainter;

namespace vortella {

class ImageControl;
struct ModelState;

// The marks a student measures, over the main window's orthogonal picture while it shows the
// plane figure (Alfa = Beta = 0) and the figure closes: its bounding box, the touching points
// and an ellipse's chord. An overlay on the shown image only, never part of the drawing, its
// saved files or copies; paintedCopy() gives a picture with the marks for saving on purpose.
// It also notes what each drawing of the picture showed, for the readouts of that drawing.
class MeasureMarksOverlay : public QObject
{
    Q_OBJECT

public:
    // Painted above the sound's marker.
    static constexpr int kLayer = 1;

    MeasureMarksOverlay(ImageControl &orthogonal, const ModelState &model,
                        QObject *parent = nullptr);
    ~MeasureMarksOverlay() override;

    // What the picture's last drawing showed: its oscillations, its layout and the period
    // the times in periods count (none before a drawing).
    struct Shown
    {
        Oscillations oscillations;
        double period = 0;
        double scale = 0;
        double alfa = 0, beta = 0;
        bool operator==(const Shown &) const = default;
    };
    const std::optional<Shown> &shown() const { return m_shown; }
    const std::optional<measure::Readouts> &readouts() const { return m_readouts; }

    void setEnabled(bool enabled);
    bool enabled() const { return m_enabled; }
    // Why no marks stand on the picture now (None when they do), and why none could stand
    // there with the switch on.
    enum class Absence { None, Off, NoPicture, Turned, NotClosed };
    Absence absence() const;
    Absence absenceWhenOn() const;
    // The marks as they are painted now (empty when absent).
    measure::FigureMarks marks() const;

    // The shown picture with the marks painted in, the switch on or off; none when no marks
    // can stand on it.
    std::optional<QImage> paintedCopy() const;

signals:
    // A drawing showed other oscillations, or a period of its own, than the one before.
    void shownChanged();

private:
    void pictureShown();
    void paint(QPainter &painter) const;
    void paintMarks(QPainter &painter, const measure::FigureMarks &marks) const;

    QPointer<ImageControl> m_picture;
    const ModelState &m_model;
    bool m_enabled = false;
    std::optional<Shown> m_shown;
    std::optional<measure::Readouts> m_readouts;
};

} // namespace vortella

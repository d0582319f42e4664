#pragma once

#include "render/colortable.h"
#include "render/drawingmode.h"
#include "shell/core/figureturn.h"

#include <QWidget>

class QLabel;
class QScreen;
class QTimer;

namespace vortella {

class ImageControl;
class Session;

// What projector mode asks of the main window.
class ProjectorHost
{
public:
    virtual ~ProjectorHost() = default;
    // The oscillations, the interval and the view as the main window's fields hold them, in
    // one line.
    virtual QString parameterLine() const = 0;
    // "Построить изображение", as the button would.
    virtual void buildFromProjector() = 0;
    virtual bool fixedScale() const = 0;
    // Projector mode has ended: the main window comes back.
    virtual void projectorLeft() = 0;
};

// Projector mode: the whole screen for both pictures, large, with the parameters in one line
// of large type above them; white background, dark axes and lines three device pixels wide
// for each pixel of the main window's, so the back row of a class can read it. The keyboard
// does everything: the arrows turn, + and - scale (on the orthogonal picture, which has the
// focus, as in the main window, where the drag and the wheel turn and scale too), Enter
// builds, C switches to the colours told apart with any colour vision and back, Esc or F11
// leaves.
class ProjectorView : public QWidget, public TurnPicture
{
    Q_OBJECT

public:
    ProjectorView(Session &session, ProjectorHost &host);
    ~ProjectorView() override;

    ImageControl *dimetricPicture() const;
    ImageControl *orthogonalPicture() const;
    QLabel *parameterLabel() const { return m_line; }

    // Full screen on the given screen (the main window's), drawn from the built curves.
    void enter(QScreen *screen);
    void leave();
    // Both pictures anew at their size, and the line of parameters.
    void redraw();
    bool distinguishableColors() const { return m_distinguishable; }

    // TurnPicture: the orthogonal picture as the hand turns it.
    QSize turnPictureSize() const override;
    bool showsOrthogonal() const override { return true; }
    void drawTurnFrame(std::int32_t detailPoints) override;
    std::int32_t turnPointCount() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    class Picture;
    // The drawing records of projector mode: the user's, with the switches that suit a
    // projector and its colours.
    void takeSettings();
    void drawOrthogonalPicture(std::int32_t detailPoints);
    void showLine();

    Session &m_session;
    ProjectorHost &m_host;
    Picture *m_dimetric = nullptr;
    Picture *m_orthogonal = nullptr;
    QLabel *m_line = nullptr;
    QTimer *m_redrawTimer = nullptr;
    DrawingMode m_mode;
    ColorTable m_colors;
    bool m_distinguishable = false;
    bool m_leaving = false;
};

} // namespace vortella

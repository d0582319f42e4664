#pragma once

#include "animation/core/sweepstate.h"
#include "model/modelstate.h"
#include "platform/core/desktop.h"
#include "platform/core/dialogs.h"
#include "platform/core/messagepump.h"
#include "platform/core/systemlocale.h"
#include "platform/widgets/pressendingdialogs.h"
#include "render/depthbuffers.h"
#include "render/drawcontext.h"
#include "settings/core/colortable.h"
#include "settings/core/drawingmode.h"

#include <memory>

namespace vortella {

class PictureGrip;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

// Holds the program's single instances for the whole run and hands references to the
// windows it creates. Tests build their own owner with scripted dialogs, so no state leaks
// from one test into another.
class AppOwner
{
public:
    AppOwner(Dialogs &dialogs, MessagePump &pump);
    ~AppOwner();
    AppOwner(const AppOwner &) = delete;
    AppOwner &operator=(const AppOwner &) = delete;

    // Creates the windows in their order; the main window is shown by the caller.
    void createWindows();

    ModelState &model() { return m_model; }
    DrawingMode &drawingMode() { return m_drawingMode; }
    ColorTable &colors() { return m_colors; }
    KeyboardLayouts &keyboard() { return m_keyboard; }
    CurveSwitches &curves() { return m_curves; }
    DepthBuffers &depthBuffers() { return m_depth; }
    SweepState &sweep() { return m_sweep; }
    // The single instances as the renderers read them.
    DrawContext &drawContext() { return m_drawContext; }
    Dialogs &dialogs() { return m_dialogs; }
    MessagePump &pump() { return m_pump; }

    TForm1 *form1() const { return m_form1.get(); }
    TForm2 *form2() const { return m_form2.get(); }
    TForm3 *form3() const { return m_form3.get(); }
    // The hand's turning of the enlarged view's picture.
    PictureGrip *enlargedGrip() const { return m_enlargedGrip; }

    // Viewers, the desktop's handlers and the browser; tests put a scripted one in place.
    Desktop &desktop() { return *m_desktop; }
    void setDesktop(Desktop &desktop) { m_desktop = &desktop; }
    TForm4 *form4() const { return m_form4.get(); }

    // The colours' settings file; "Vortella.ini" beside the executable unless a test sets
    // another before the windows are created.
    const QString &settingsPath() const { return m_settingsPath; }
    void setSettingsPath(const QString &path) { m_settingsPath = path; }
    TForm5 *form5() const { return m_form5.get(); }

    // The application-wide help file name (empty until the main window names it).
    const QString &helpFile() const { return m_helpFile; }
    void setHelpFile(const QString &name) { m_helpFile = name; }

private:
    // The given boxes, each opened only after the mouse press in progress has ended.
    PressEndingDialogs m_dialogs;
    MessagePump &m_pump;
    ModelState m_model;
    DrawingMode m_drawingMode;
    ColorTable m_colors;
    KeyboardLayouts m_keyboard;
    CurveSwitches m_curves;
    DepthBuffers m_depth;
    SweepState m_sweep;
    DrawContext m_drawContext{m_model, m_drawingMode, m_colors, m_curves, m_depth, m_pump,
                              &m_dialogs};
    QString m_helpFile;
    SystemDesktop m_systemDesktop;
    Desktop *m_desktop = &m_systemDesktop;
    QString m_settingsPath;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;  // the enlarged view, hidden until a picture is clicked
    PictureGrip *m_enlargedGrip = nullptr;  // a child of its Image1
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm4> m_form4;
    std::unique_ptr<TForm5> m_form5;
};

} // namespace vortella

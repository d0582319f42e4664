#pragma once

#include "animation/core/sweepstate.h"
#include "model/modelstate.h"
#include "hosts/desktop.h"
#include "hosts/dialogs.h"
#include "hosts/messagepump.h"
#include "base/systemlocale.h"
#include "hosts/widgets/pressendingdialogs.h"
#include "render/depthbuffers.h"
#include "render/drawcontext.h"
#include "render/colortable.h"
#include "render/drawingmode.h"
#include "settings/core/settingslocation.h"

#include <QString>

namespace vortella {

// The program's single instances, shared by the windows for the whole run. A window keeps a
// reference to the one record and reaches nothing else of the program through it.
class Session
{
public:
    Session(Dialogs &dialogs, MessagePump &pump);
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    ModelState &model() { return m_model; }
    const ModelState &model() const { return m_model; }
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

    // Viewers, the desktop's handlers and the browser; tests put a scripted one in place.
    Desktop &desktop() { return *m_desktop; }
    void setDesktop(Desktop &desktop) { m_desktop = &desktop; }

    // The colours' settings file and the file read in its place until it exists (see
    // SettingsLocation); a test sets its own file, without one, before the windows are created.
    const QString &settingsPath() const { return m_settingsFiles.own; }
    const QString &settingsSeed() const { return m_settingsFiles.seed; }
    const QString &settingsLockedFolder() const { return m_settingsFiles.lockedFolder; }
    void setSettingsPath(const QString &path) { m_settingsFiles = {path, QString()}; }

    // Where the picture save dialog opens: the folder of the last picture saved, empty before.
    QString &pictureFolder() { return m_pictureFolder; }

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
    SettingsLocation::Files m_settingsFiles;
    QString m_pictureFolder;
};

} // namespace vortella

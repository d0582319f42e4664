#pragma once

#include "hosts/dialogs.h"

#include <QObject>
#include <QPointer>

class QWindow;

namespace vortella {

// The boxes of another Dialogs, each shown only after the mouse press in progress, if any, has
// been ended as a release ends it. A box opened from a repeating action (a scroll bar's track,
// a button or spin box held down) would otherwise swallow the release: the control's
// auto-repeat would go on behind the box and open box after box. Every window takes its
// dialogs through one of these, so each control that can open a box is covered.
class PressEndingDialogs : public QObject, public Dialogs
{
public:
    // Watches the application's mouse presses from now on (when an application exists).
    explicit PressEndingDialogs(Dialogs &boxes);
    ~PressEndingDialogs() override;

    void message(const QString &text) override;
    bool ask(const QString &text) override;
    void inform(const QString &heading, const QString &text) override;
    SaveChoice askToSave(const QString &text) override;
    QString openFileName(const FileQuestion &question) override;
    QString saveFileName(const FileQuestion &question) override;

    // Releases the mouse button held down in one of the program's windows, as the user
    // letting go of it outside the pressed control would: a held scroll bar or button stops
    // repeating and a held button is not clicked. Also for modal windows that are no box.
    void endPress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Dialogs &m_boxes;
    // The window that took the press still held, and a button held there.
    QPointer<QWindow> m_pressedWindow;
    Qt::MouseButton m_button = Qt::NoButton;
};

} // namespace vortella

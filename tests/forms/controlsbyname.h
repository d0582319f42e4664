#pragma once

// Tests reach a window's controls by the object names outside tools see ("Edit3", "Label34"),
// as a user's script would, not through the window's own members.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace vortella {

// The control of that name whose window is `window` itself: the secondary windows are
// children of the main window, and their controls carry numbers of their own.
template<class Control>
Control *findControl(const QWidget &window, const QString &name)
{
    for (Control *c : window.findChildren<Control *>(name)) {
        if (c->window() == window.window())
            return c;
    }
    std::fprintf(stderr, "no control named %s in %s\n", qPrintable(name),
                 qPrintable(window.objectName()));
    std::abort();
}

inline QLineEdit *findEdit(const QWidget &window, int n)
{
    return findControl<QLineEdit>(window, QStringLiteral("Edit%1").arg(n));
}
inline QLabel *findLabel(const QWidget &window, int n)
{
    return findControl<QLabel>(window, QStringLiteral("Label%1").arg(n));
}
inline QCheckBox *findCheckBox(const QWidget &window, int n)
{
    return findControl<QCheckBox>(window, QStringLiteral("CheckBox%1").arg(n));
}
inline QGroupBox *findGroupBox(const QWidget &window, int n)
{
    return findControl<QGroupBox>(window, QStringLiteral("GroupBox%1").arg(n));
}
inline QScrollBar *findScrollBar(const QWidget &window, int n)
{
    return findControl<QScrollBar>(window, QStringLiteral("ScrollBar%1").arg(n));
}
inline QPushButton *findButton(const QWidget &window, int n)
{
    return findControl<QPushButton>(window, QStringLiteral("Button%1").arg(n));
}

} // namespace vortella

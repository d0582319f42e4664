/*
 * Gives a window its name, title bar and font from a set of trait bits, and switches line edits
 * between an open and a closed look. setFieldOpen picks one of the two colours and hands it to
 * setFieldColor, which changes only the background.
 */
#include "forms/formsetup.h"

#include "hosts/widgets/applicationsetup.h"

#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace vortella {

void setUpForm(QWidget &form, const QString &name, unsigned traits)
{
    form.setObjectName(name);
    if (traits & kFixedTitleBar)
        form.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                            | Qt::MSWindowsFixedSizeDialogHint);
    // setWindowFlags replaces the whole set, so with both title bar bits (1 | 8 = 9) this later
    // call wins. It also hides a window already shown, so the setup belongs before show().
    if (traits & kGrowingTitleBar)
        form.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                            | Qt::WindowCloseButtonHint);
    if (traits & kSecondaryWindow)
        form.setAttribute(Qt::WA_QuitOnClose, false);
    if (traits & kEightPointFont) {
        QFont font = windowFont();
        font.setPointSize(8);
        form.setFont(font);
    }
}

QColor fieldWindowColor()
{
    return QColor(Qt::white);
}

QColor fieldScrollBarColor()
{
    // Midlight is the palette's light grey, the shade of a scroll bar's track.
    return QApplication::palette().color(QPalette::Active, QPalette::Midlight);
}

void setFieldColor(QLineEdit *field, const QColor &color)
{
    // Changing a copy keeps the field's other colours, such as its text.
    QPalette p = field->palette();
    p.setColor(QPalette::Base, color);  // every colour group, the disabled one included
    field->setPalette(p);
}

void setFieldOpen(QLineEdit *field, bool open)
{
    field->setEnabled(open);
    setFieldColor(field, open ? fieldWindowColor() : fieldScrollBarColor());
}

} // namespace vortella

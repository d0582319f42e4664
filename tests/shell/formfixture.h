#pragma once

// A real main window on the offscreen platform, with scripted dialogs and a pump that runs
// pending events (and an optional hook standing in for a handler that runs nested).

#include "model/modelstate.h"
#include "base/inputerror.h"
#include "hosts/messagepump.h"
#include "hosts/scripteddialogs.h"
#include "hosts/widgets/messageboxdialogs.h"
#include "hosts/widgets/qtmessagepump.h"
#include "app/appowner.h"
#include "shell/core/inputfields.h"
#include "shell/core/inputvalidation.h"
#include "shell/mainwindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <functional>
#include <memory>
#include "forms/controlsbyname.h"

namespace vortella::testing {

class EventPump : public MessagePump
{
public:
    void pump() override
    {
        QCoreApplication::processEvents();
        if (hook)
            hook();
    }
    void sleepMs(int) override {}

    std::function<void()> hook;
};

// Entries "n=text" set the text of Edit<n>, in their order.
inline void setTexts(MainWindow *form, const QStringList &entries)
{
    for (const QString &entry : entries) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        findEdit(*form, entry.left(eq).toInt())->setText(entry.mid(eq + 1));
    }
}

// Runs the nine routines in the build's order (the window's validation, as the build calls
// it); the refusal's message, or empty.
inline QString validateAll(MainWindow *form)
{
    try {
        form->validateInputs();
    } catch (const InputError &e) {
        return e.message();
    }
    return QString();
}

// The window's fields as the validation reads them, so a test runs its routines one by one.
class WindowInputs : public InputFields
{
public:
    explicit WindowInputs(MainWindow &form) : m_form(form) {}

    QString text(Field field) const override { return m_form.field(field)->text(); }
    void setText(Field field, const QString &text) override { m_form.field(field)->setText(text); }
    void showDerived(Field field, const QString &text) override { setText(field, text); }
    void focus(Field field) override { m_form.field(field)->setFocus(); }
    bool circular() const override { return m_form.circularBox()->isChecked(); }
    bool radians() const override { return m_form.radiansBox()->isChecked(); }
    bool periods() const override { return m_form.periodsBox()->isChecked(); }
    void beep() override {}
    void showCredit(const QString &dimetricText, const QString &orthogonalText) override
    {
        m_form.showCredit(dimetricText, orthogonalText);
    }
    void restoreBuildButtons() override { m_form.restoreBuildButtons(); }

private:
    MainWindow &m_form;
};

// Unit switches away from the start-up state.
enum Units { Circular = 0, Hertz = 1, Radians = 2, Seconds = 4 };

struct FormFixture
{
    ScriptedDialogs dialogs;
    EventPump pump;
    AppOwner owner{dialogs, pump};
    MainWindow *form = nullptr;

    FormFixture()
    {
        owner.createWindows();
        form = owner.mainWindow();
        form->show();
        form->activateWindow();
    }

    ModelState &model() { return owner.model(); }

    void setUnits(int units)
    {
        findCheckBox(*form, 1)->setChecked(!(units & Hertz));
        findCheckBox(*form, 2)->setChecked(units & Radians);
        findCheckBox(*form, 3)->setChecked(!(units & Seconds));
    }

    void setTexts(const QStringList &entries) { testing::setTexts(form, entries); }
    QString validateAll() { return testing::validateAll(form); }

    bool idleButtons() const
    {
        return findButton(*form, 1)->isEnabled() && !findButton(*form, 1)->isHidden()
               && !findButton(*form, 2)->isEnabled() && findButton(*form, 2)->isHidden();
    }
};

// A real main window that shows real boxes and pumps real messages.
struct RealBoxFixture
{
    MessageBoxDialogs dialogs;
    QtMessagePump pump;
    AppOwner owner{dialogs, pump};
    MainWindow *form = nullptr;

    RealBoxFixture()
    {
        owner.createWindows();
        form = owner.mainWindow();
        dialogs.setParent(form);
        form->show();
    }
};

inline QString numberMessage(const QString &text, bool amplitude)
{
    const QString gap = amplitude ? QStringLiteral("  ") : QStringLiteral(" ");
    return QStringLiteral("Внимание! Ошибка ввода числа:") + gap + text + gap
           + QStringLiteral("Попробуйте использовать\rв качестве разделителя целой и дробной части запятую");
}

} // namespace vortella::testing

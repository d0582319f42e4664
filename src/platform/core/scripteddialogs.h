#pragma once

#include "platform/core/dialogs.h"

#include <QStringList>

#include <deque>

namespace vortella {

// Dialogs that show nothing: they record every text and answer questions from a script
// (then from the default answer). Used by tests and by the command-line renderer.
class ScriptedDialogs : public Dialogs
{
public:
    explicit ScriptedDialogs(bool defaultAnswer = false) : m_defaultAnswer(defaultAnswer) {}

    void message(const QString &text) override;
    bool ask(const QString &text) override;

    void queueAnswer(bool yes) { m_answers.push_back(yes); }
    void setDefaultAnswer(bool yes) { m_defaultAnswer = yes; }

    const QStringList &messages() const { return m_messages; }
    const QStringList &questions() const { return m_questions; }
    void clear();

private:
    QStringList m_messages;
    QStringList m_questions;
    std::deque<bool> m_answers;
    bool m_defaultAnswer;
};

} // namespace vortella

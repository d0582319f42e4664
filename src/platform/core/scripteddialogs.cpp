/*
 * Texts pile up in call order until clear(), and each question uses up one queued answer while any
 * are left.
 */
#include "platform/core/scripteddialogs.h"

namespace vortella {

void ScriptedDialogs::message(const QString &text)
{
    m_messages.append(text);
}

bool ScriptedDialogs::ask(const QString &text)
{
    m_questions.append(text);
    if (m_answers.empty())
        return m_defaultAnswer;
    const bool answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

// Leaves the default answer as set.
void ScriptedDialogs::clear()
{
    m_messages.clear();
    m_questions.clear();
    m_answers.clear();
}

} // namespace vortella

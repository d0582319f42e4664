/*
 * Records the text of each dialog and answers from queues filled beforehand. Yes/No answers, save
 * choices and file names have separate queues, each used up from the front. The text is recorded
 * first, so a question is kept even when its queue is empty.
 */
#include "hosts/scripteddialogs.h"

namespace vortella {

void ScriptedDialogs::message(const QString &text)
{
    m_messages.append(text);
}

bool ScriptedDialogs::ask(const QString &text)
{
    m_questions.append(text);
    // With true and then false queued, two calls return these and a third gets the default answer.
    if (m_answers.empty())
        return m_defaultAnswer;
    const bool answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void ScriptedDialogs::inform(const QString &heading, const QString &text)
{
    m_notices.append(heading + QLatin1Char('\r') + text);
}

Dialogs::SaveChoice ScriptedDialogs::askToSave(const QString &text)
{
    m_questions.append(text);
    if (m_saveChoices.empty())
        return SaveChoice::Discard;
    const SaveChoice choice = m_saveChoices.front();
    m_saveChoices.pop_front();
    return choice;
}

// Opening and saving draw on the same queue, so names must be queued in the order the dialogs
// come.
QString ScriptedDialogs::nextFileName(const FileQuestion &question)
{
    m_fileQuestions.append(question.title);
    if (m_fileNames.empty())
        return QString();
    QString path = m_fileNames.front();
    m_fileNames.pop_front();
    return path;
}

QString ScriptedDialogs::openFileName(const FileQuestion &question)
{
    return nextFileName(question);
}

QString ScriptedDialogs::saveFileName(const FileQuestion &question)
{
    return nextFileName(question);
}

void ScriptedDialogs::clear()
{
    // The default answer is not reset here.
    m_messages.clear();
    m_questions.clear();
    m_notices.clear();
    m_fileQuestions.clear();
    m_answers.clear();
    m_fileNames.clear();
    m_saveChoices.clear();
}

} // namespace vortella

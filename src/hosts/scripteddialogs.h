#pragma once

#include "hosts/dialogs.h"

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
    // Recorded as "heading\rtext" among the notices.
    void inform(const QString &heading, const QString &text) override;
    // Recorded among the questions; answered from its own script, then Discard.
    SaveChoice askToSave(const QString &text) override;
    // The file names queued, in their order; then a cancelled dialog.
    QString openFileName(const FileQuestion &question) override;
    QString saveFileName(const FileQuestion &question) override;

    void queueAnswer(bool yes) { m_answers.push_back(yes); }
    void setDefaultAnswer(bool yes) { m_defaultAnswer = yes; }
    void queueFileName(const QString &path) { m_fileNames.push_back(path); }
    void queueSaveChoice(SaveChoice choice) { m_saveChoices.push_back(choice); }

    const QStringList &messages() const { return m_messages; }
    const QStringList &questions() const { return m_questions; }
    const QStringList &notices() const { return m_notices; }
    // The file dialogs' titles, in their order.
    const QStringList &fileQuestions() const { return m_fileQuestions; }
    void clear();

private:
    QString nextFileName(const FileQuestion &question);

    QStringList m_messages;
    QStringList m_questions;
    QStringList m_notices;
    QStringList m_fileQuestions;
    std::deque<bool> m_answers;
    std::deque<QString> m_fileNames;
    std::deque<SaveChoice> m_saveChoices;
    bool m_defaultAnswer;
};

} // namespace vortella

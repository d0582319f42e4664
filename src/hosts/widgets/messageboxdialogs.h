#pragma once

#include "hosts/dialogs.h"

class QWidget;

namespace vortella {

// The real message, confirmation and file boxes, with the buttons in the program's language.
class MessageBoxDialogs : public Dialogs
{
public:
    explicit MessageBoxDialogs(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    void message(const QString &text) override;
    bool ask(const QString &text) override;
    void inform(const QString &heading, const QString &text) override;
    SaveChoice askToSave(const QString &text) override;
    QString openFileName(const FileQuestion &question) override;
    QString saveFileName(const FileQuestion &question) override;

    // The "\r" line breaks of the program's texts as the box shows them.
    static QString displayText(const QString &text);

private:
    QWidget *m_parent;
};

// Loads Qt's Russian translation, so standard buttons read «Да», «Нет», «Отмена».
void installRussianTranslation();

} // namespace vortella

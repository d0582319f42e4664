#pragma once

#include <QString>

namespace vortella {

// Message, confirmation and file boxes. Texts use "\r" for a line break, as the program stores
// them.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // A notice with the single button OK.
    virtual void message(const QString &text) = 0;
    // A question with Yes and No; true means Yes.
    virtual bool ask(const QString &text) = 0;
    // A notice under a heading of its own, such as a lesson's note under its title.
    virtual void inform(const QString &heading, const QString &text) = 0;
    // Before changed work is closed: save it, discard the changes, or keep it open.
    enum class SaveChoice { Save, Discard, Cancel };
    virtual SaveChoice askToSave(const QString &text) = 0;

    // The name of an existing file to open, or a name to save under (the dialog asks before
    // replacing a file and adds the suffix when the name has none); empty when cancelled.
    // The filter is a file dialog's, "Уроки Vortella (*.vortella)"; the folder is where the
    // dialog starts.
    struct FileQuestion
    {
        QString title;
        QString folder;
        QString filter;
        QString suffix;  // without the dot
    };
    virtual QString openFileName(const FileQuestion &question) = 0;
    virtual QString saveFileName(const FileQuestion &question) = 0;
};

} // namespace vortella

#pragma once

#include <QImage>
#include <QString>

#include <memory>

namespace vortella {

class Dialogs;

// Asks the user for the name to save a picture under; the window gives the real file dialog,
// tests a scripted answer.
class SaveNameDialog
{
public:
    virtual ~SaveNameDialog() = default;
    // The name the user confirmed (the dialog itself asked before replacing that name), or an
    // empty string when the dialog was cancelled. The dialog opens in folder.
    virtual QString saveFileName(const QString &filter, const QString &folder) = 0;
};

// Writes the image as a 24-bit BMP file, whole or not at all: an existing file of that name
// stays as it was when the write fails. Empty on success, otherwise the reason.
QString writeBmp(const QImage &image, const QString &path);

// The save button: asks for a name, turns it into a ".bmp" name, asks before replacing an
// existing file the dialog never showed, writes. Every refusal and failure ends in a message;
// nothing is asked or written while there is no picture. The dialog opens in folder, or in the
// user's Pictures folder while folder is empty; a picture written makes its folder the next
// start.
void savePicture(const std::shared_ptr<const QImage> &picture, SaveNameDialog &names,
                 Dialogs &dialogs, QString &folder);

// The question before replacing a file whose name the dialog did not show.
QString replaceQuestion(const QString &path);
// The message of a failed write.
QString saveFailedMessage(const QString &path, const QString &reason);

} // namespace vortella

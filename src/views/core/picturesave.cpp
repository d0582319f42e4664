#include "views/core/picturesave.h"

#include "base/userfolders.h"
#include "hosts/dialogs.h"
#include "files/picturefile.h"
#include "views/core/enlargerules.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>

namespace vortella {

QString writeBmp(const QImage &image, const QString &path)
{
    // Qt writes an RGB888 image as 24 bits a pixel, the format every painting program reads.
    return writePictureFile(image.convertToFormat(QImage::Format_RGB888), path, "BMP");
}

QString replaceQuestion(const QString &path)
{
    return QCoreApplication::translate("PictureSave", "Файл %1 уже существует.\rЗаменить его?")
        .arg(QDir::toNativeSeparators(path));
}

QString saveFailedMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("PictureSave",
                                       "Не удалось сохранить изображение в файл %1:\r%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

void savePicture(const std::shared_ptr<const QImage> &picture, SaveNameDialog &names,
                 Dialogs &dialogs, QString &folder)
{
    if (!picture || picture->isNull()) {
        dialogs.message(enlarge::inLanguage(enlarge::kNoPictureMessage));
        return;
    }
    // The dialog runs its own event loop, in which a redraw may replace the window's picture;
    // the one the user asked to save is held here.
    const std::shared_ptr<const QImage> held = picture;
    const QString chosen = names.saveFileName(enlarge::inLanguage(enlarge::kSaveFilter),
                                              folder.isEmpty() ? picturesFolder() : folder);
    if (chosen.isEmpty())
        return;
    const QString path = enlarge::bmpFileName(chosen);
    // The dialog confirmed the name it showed, not the one the extension rule made of it.
    if (path != chosen && QFileInfo::exists(path) && !dialogs.ask(replaceQuestion(path)))
        return;
    const QString reason = writeBmp(*held, path);
    if (!reason.isEmpty()) {
        dialogs.message(saveFailedMessage(path, reason));
        return;
    }
    folder = QFileInfo(path).absolutePath();
}

} // namespace vortella

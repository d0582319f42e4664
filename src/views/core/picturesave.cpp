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

namespace {

// The vector types, in the order the dialog lists them after the bitmap.
struct VectorType
{
    const char *filter;
    const char *suffix;
    bool pdf;
    bool monochrome;
};
const VectorType kVectorTypes[] = {
    {QT_TRANSLATE_NOOP("PictureSave", "Рисунок SVG (*.svg)"), ".svg", false, false},
    {QT_TRANSLATE_NOOP("PictureSave", "Документ PDF (*.pdf)"), ".pdf", true, false},
    {QT_TRANSLATE_NOOP("PictureSave", "Рисунок SVG для чёрно-белой печати (*.svg)"), ".svg", false,
     true},
    {QT_TRANSLATE_NOOP("PictureSave", "Документ PDF для чёрно-белой печати (*.pdf)"), ".pdf", true,
     true},
};

QString vectorFilter(const VectorType &type)
{
    return QCoreApplication::translate("PictureSave", type.filter);
}

// The chosen name with the extension of its type, as the bitmap's rule makes a ".bmp" name.
QString withSuffix(const QString &chosen, const char *suffix)
{
    const QString bmp = enlarge::bmpFileName(chosen);
    return bmp.left(bmp.size() - 4) + QLatin1String(suffix);
}

} // namespace

void savePicture(const std::shared_ptr<const QImage> &picture, SaveNameDialog &names,
                 Dialogs &dialogs, QString &folder, const VectorPictureWriter &vector,
                 bool withSvg)
{
    if (!picture || picture->isNull()) {
        dialogs.message(enlarge::inLanguage(enlarge::kNoPictureMessage));
        return;
    }
    // The dialog runs its own event loop, in which a redraw may replace the window's picture;
    // the one the user asked to save is held here.
    const std::shared_ptr<const QImage> held = picture;
    const QString bitmaps = enlarge::inLanguage(enlarge::kSaveFilter);
    QString filters = bitmaps, selected;
    for (const VectorType &type : kVectorTypes)
        if (vector && (type.pdf || withSvg))
            filters += QStringLiteral(";;") + vectorFilter(type);
    const QString start = folder.isEmpty() ? picturesFolder() : folder;
    const QString chosen = vector ? names.saveFileName(filters, selected, start)
                                  : names.saveFileName(filters, start);
    if (chosen.isEmpty())
        return;
    const VectorType *type = nullptr;
    for (const VectorType &t : kVectorTypes)
        if (vector && selected == vectorFilter(t))
            type = &t;
    const QString path = type ? withSuffix(chosen, type->suffix) : enlarge::bmpFileName(chosen);
    // The dialog confirmed the name it showed, not the one the extension rule made of it.
    if (path != chosen && QFileInfo::exists(path) && !dialogs.ask(replaceQuestion(path)))
        return;
    const QString reason =
        type ? vector(path, type->pdf, type->monochrome) : writeBmp(*held, path);
    if (!reason.isEmpty()) {
        dialogs.message(saveFailedMessage(path, reason));
        return;
    }
    folder = QFileInfo(path).absolutePath();
}

} // namespace vortella

#pragma once

#include <QImage>
#include <QString>

#include <functional>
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
    // The same with a choice of file types ("A (*.a);;B (*.b)", the first one chosen at the
    // start): the type the user left chosen goes into selectedFilter.
    virtual QString saveFileName(const QString &filters, QString &selectedFilter,
                                 const QString &folder)
    {
        selectedFilter = filters.section(QStringLiteral(";;"), 0, 0);
        return saveFileName(filters, folder);
    }
};

// The vector forms the save button offers beside the bitmap: the window draws its picture
// again as lines into an SVG or PDF file (with a dash pattern for each curve for a
// black-and-white print). Empty on success, otherwise the reason.
using VectorPictureWriter =
    std::function<QString(const QString &path, bool pdf, bool monochrome)>;

// Writes the image as a 24-bit BMP file, whole or not at all: an existing file of that name
// stays as it was when the write fails. Empty on success, otherwise the reason.
QString writeBmp(const QImage &image, const QString &path);

// The save button: asks for a name, turns it into a ".bmp" name, asks before replacing an
// existing file the dialog never showed, writes. Every refusal and failure ends in a message;
// nothing is asked or written while there is no picture. The dialog opens in folder, or in the
// user's Pictures folder while folder is empty; a picture written makes its folder the next
// start.
// With a vector writer the dialog also offers SVG and PDF, for colour and for black and white;
// the BMP stays the type chosen at the start, and a name chosen for another type gets that
// type's extension as a BMP name gets ".bmp". Without withSvg (a build without an SVG writer)
// only the PDF types are offered.
void savePicture(const std::shared_ptr<const QImage> &picture, SaveNameDialog &names,
                 Dialogs &dialogs, QString &folder, const VectorPictureWriter &vector = {},
                 bool withSvg = true);

// The question before replacing a file whose name the dialog did not show.
QString replaceQuestion(const QString &path);
// The message of a failed write.
QString saveFailedMessage(const QString &path, const QString &reason);

} // namespace vortella

/*
 * Holds the enlarged view's texts and its rules for size, button layout, caption and file name,
 * none of which touches a window. The texts are kept as untranslated Russian, which doubles as the
 * lookup key, and are translated at each use, so they follow the translation installed at that
 * moment.
 */
#include "views/core/enlargerules.h"

#include "base/rounding.h"

#include <QCoreApplication>

namespace vortella::enlarge {

namespace {

// Supplies tr() with the context "Enlarge", which must match the one in the marks below, or their
// translations are not found.
class Enlarge
{
    Q_DECLARE_TR_FUNCTIONS(Enlarge)
};

const char kMinimumSizeMessageSource[] =
    QT_TRANSLATE_NOOP("Enlarge", "Достигнут предел уменьшения размеров окна!");
const char kWaitCaptionSource[] = QT_TRANSLATE_NOOP("Enlarge", "Подождите, пожалуйста!");
const char kSaveCaptionSource[] = QT_TRANSLATE_NOOP("Enlarge", "Сохранить изображение");
const char kNarrowSaveCaptionSource[] = QT_TRANSLATE_NOOP("Enlarge", "Save");
const char kDimetricCaptionSource[] = QT_TRANSLATE_NOOP("Enlarge", "Диметрическая проекция");
const char kOrthogonalCaptionSource[] = QT_TRANSLATE_NOOP("Enlarge", "Ортогональная проекция");
const char kOscilloscopeCaptionSource[] =
    QT_TRANSLATE_NOOP("Enlarge", "Режим эмуляции осциллографа");
const char kCopiedMessageSource[] =
    QT_TRANSLATE_NOOP("Enlarge", "Изображение скопировано в буфер!");
const char kNoPictureMessageSource[] = QT_TRANSLATE_NOOP(
    "Enlarge", "Изображение ещё не построено.\rПодождите, пока оно появится в окне.");
const char kSaveFilterSource[] = QT_TRANSLATE_NOOP("Enlarge", "Bitmaps (*.bmp)");

} // namespace

const QString kMinimumSizeMessage = QString::fromUtf8(kMinimumSizeMessageSource);
const QString kWaitCaption = QString::fromUtf8(kWaitCaptionSource);
const QString kSaveCaption = QString::fromUtf8(kSaveCaptionSource);
const QString kNarrowSaveCaption = QString::fromUtf8(kNarrowSaveCaptionSource);
const QString kDimetricCaption = QString::fromUtf8(kDimetricCaptionSource);
const QString kOrthogonalCaption = QString::fromUtf8(kOrthogonalCaptionSource);
const QString kOscilloscopeCaption = QString::fromUtf8(kOscilloscopeCaptionSource);
const QString kCopiedMessage = QString::fromUtf8(kCopiedMessageSource);
const QString kNoPictureMessage = QString::fromUtf8(kNoPictureMessageSource);
const QString kSaveFilter = QString::fromUtf8(kSaveFilterSource);

// A text without a translation comes back unchanged.
QString inLanguage(const QString &text)
{
    return Enlarge::tr(text.toUtf8().constData());
}

// One short side is enough; a side of exactly kMinimumSize passes.
bool belowMinimumSize(QSize window)
{
    return window.width() < kMinimumSize || window.height() < kMinimumSize;
}

ButtonLayout saveButtonLayout(int panelWidth, int currentButtonWidth)
{
    ButtonLayout b{kButtonWidth, inLanguage(kSaveCaption), 0};
    // Both tests are needed: once the button has been narrowed, its current width no longer tells
    // whether the full caption fits.
    if (panelWidth < currentButtonWidth || panelWidth < kButtonWidth)
        b = {panelWidth, inLanguage(kNarrowSaveCaption), 0};
    // The halves are rounded separately, ties to even: 101 gives 50, 103 gives 52. A narrowed
    // button is as wide as the panel, so its left is 0.
    const auto half = [](int v) { return static_cast<int>(roundHalfEven(v / 2.0L)); };
    b.left = half(panelWidth) - half(b.width);
    return b;
}

QString windowCaption(bool orthogonal, bool oscilloscope, double alfa, double beta)
{
    if (!orthogonal)
        return inLanguage(kDimetricCaption);
    // The angles are compared exactly, so the slightest turn gives the orthogonal caption even in
    // oscilloscope mode.
    return inLanguage(oscilloscope && alfa == 0 && beta == 0 ? kOscilloscopeCaption
                                                             : kOrthogonalCaption);
}

QString bmpFileName(const QString &chosen)
{
    const qsizetype slash = chosen.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = chosen.lastIndexOf(QLatin1Char('.'));
    // Only a dot after the last slash starts an extension: "a.b/pic" becomes "a.b/pic.bmp", and
    // "pic.jpg" becomes "pic.bmp". With neither found, both indexes are -1 and the name is kept
    // whole.
    const QString stem = dot > slash ? chosen.left(dot) : chosen;
    return stem + QStringLiteral(".bmp");
}

} // namespace vortella::enlarge

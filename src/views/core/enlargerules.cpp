#include "views/core/enlargerules.h"

#include "platform/core/rounding.h"

namespace vortella::enlarge {

const QString kMinimumSizeMessage = QStringLiteral("Достигнут предел уменьшения размеров окна!");
const QString kNoDataMessage = QStringLiteral(
    "Массив данных не сформирован!\rНажмите клавишу \"Построение изображения\"!");
const QString kWaitCaption = QStringLiteral("Подождите, пожалуйста!");
const QString kSaveCaption = QStringLiteral("Сохранить изображение");
const QString kNarrowSaveCaption = QStringLiteral("Save");
const QString kDimetricCaption = QStringLiteral("Диметрическая проекция");
const QString kOrthogonalCaption = QStringLiteral("Ортогональная проекция");
const QString kOscilloscopeCaption = QStringLiteral("Режим эмуляции осциллографа");
const QString kCopiedMessage = QStringLiteral("Изображение скопировано в буфер!");
const QString kNoPictureMessage =
    QStringLiteral("Изображение ещё не построено.\rПодождите, пока оно появится в окне.");
const QString kSaveFilter = QStringLiteral("Bitmaps (*.bmp)");

bool belowMinimumSize(QSize window)
{
    return window.width() < kMinimumSize || window.height() < kMinimumSize;
}

ButtonLayout saveButtonLayout(int panelWidth, int currentButtonWidth)
{
    ButtonLayout b{kButtonWidth, kSaveCaption, 0};
    if (panelWidth < currentButtonWidth || panelWidth < kButtonWidth)
        b = {panelWidth, kNarrowSaveCaption, 0};
    const auto half = [](int v) { return static_cast<int>(roundHalfEven(v / 2.0L)); };
    b.left = half(panelWidth) - half(b.width);
    return b;
}

QString windowCaption(bool orthogonal, bool oscilloscope, double alfa, double beta)
{
    if (!orthogonal)
        return kDimetricCaption;
    return oscilloscope && alfa == 0 && beta == 0 ? kOscilloscopeCaption : kOrthogonalCaption;
}

QString bmpFileName(const QString &chosen)
{
    const qsizetype slash = chosen.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = chosen.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash ? chosen.left(dot) : chosen;
    return stem + QStringLiteral(".bmp");
}

} // namespace vortella::enlarge

#pragma once

#include <QSize>
#include <QString>

namespace vortella {

// The enlarged view window's rules that need no widget: the smallest size it accepts, the
// save button's place in its panel, the window caption and the name a picture is saved under.
namespace enlarge {

// Below this width or height (pixels) the window is set back to kResetSize in both.
constexpr int kMinimumSize = 100;
constexpr int kResetSize = 110;
// The save button at full width; a narrower panel gets a button as wide as itself.
constexpr int kButtonWidth = 169;

extern const QString kMinimumSizeMessage;   // "Достигнут предел уменьшения размеров окна!"
extern const QString kWaitCaption;          // the button while the picture is drawn
extern const QString kSaveCaption;          // the button at full width
extern const QString kNarrowSaveCaption;    // the button in a narrow panel
extern const QString kDimetricCaption;
extern const QString kOrthogonalCaption;
extern const QString kOscilloscopeCaption;
extern const QString kCopiedMessage;        // "Изображение скопировано в буфер!"
extern const QString kNoPictureMessage;     // save or copy before the first drawing
extern const QString kSaveFilter;           // "Bitmaps (*.bmp)"

// One of the texts above in the program's language (they hold the Russian sources).
QString inLanguage(const QString &text);

// True when the window (width × height in pixels) is smaller than it may become.
bool belowMinimumSize(QSize window);

struct ButtonLayout
{
    int width;
    QString caption;
    int left;
    bool operator==(const ButtonLayout &) const = default;
};

// The save button in a panel panelWidth pixels wide, given the button's current width: as
// wide as the panel and "Save" when the panel is narrower than the button would be, else 169
// and the full caption; centred, both halves rounded to the nearest integer, ties to even.
ButtonLayout saveButtonLayout(int panelWidth, int currentButtonWidth);

// The window caption for the picture it shows. The oscilloscope caption needs both angles
// exactly 0 (radians).
QString windowCaption(bool orthogonal, bool oscilloscope, double alfa, double beta);

// The chosen name with its extension replaced by ".bmp", or ".bmp" appended when it has none.
// The extension is what follows the last dot of the last path component.
QString bmpFileName(const QString &chosen);

} // namespace enlarge
} // namespace vortella

/*
 * Turns the text of three number fields into checked values and supplies the two messages about a
 * failed sound output. The public readers differ in bounds and wording; each goes through
 * readBounded, which returns a number within the bounds or throws InputError. The output messages
 * exist as fixed constants and as functions that translate when called, both fed from the same
 * literals.
 */
#include "sound/core/soundchecks.h"

#include "base/inputerror.h"
#include "base/language.h"
#include "base/numberreader.h"

#include <QCoreApplication>

#include <cmath>

namespace vortella::soundchecks {

namespace {

// QT_TRANSLATE_NOOP only marks the literal for extraction and leaves it unchanged, so one array
// serves both the constant and the later lookup; the context named here must match the one given
// to translate.
const char kNoSoundDeviceSource[] = QT_TRANSLATE_NOOP(
    "SoundChecks",
    "Внимание! Звук воспроизвести нельзя:\rв системе не найдено устройство вывода звука.");
const char kSoundFailedSource[] = QT_TRANSLATE_NOOP(
    "SoundChecks", "Внимание! Устройство вывода звука не работает:\rвоспроизведение прекращено.");

// The range messages name the decimal separator the reader expects.
bool commaExpected()
{
    return decimalSeparator() == QLatin1Char(',');
}

// The limits are written out in the text, so a change to kMinPitchHz or kMaxPitchHz needs the same
// change here and in the translations.
QString pitchRangeMessage()
{
    return commaExpected() ? QCoreApplication::translate(
                                 "SoundChecks",
                                 "Внимание! Высота звука задаётся числом от 20 до 4000 Гц\r"
                                 "(дробная часть через запятую)!",
                                 "comma expected")
                           : QCoreApplication::translate(
                                 "SoundChecks",
                                 "Внимание! Высота звука задаётся числом от 20 до 4000 Гц\r"
                                 "(дробная часть через запятую)!",
                                 "point expected");
}

QString secondsRangeMessage()
{
    return commaExpected() ? QCoreApplication::translate(
                                 "SoundChecks",
                                 "Внимание! Длительность задаётся числом от 0,1 до 600 секунд\r"
                                 "(дробная часть через запятую)!",
                                 "comma expected")
                           : QCoreApplication::translate(
                                 "SoundChecks",
                                 "Внимание! Длительность задаётся числом от 0,1 до 600 секунд\r"
                                 "(дробная часть через запятую)!",
                                 "point expected");
}

// A number of the field within low..high, bounds included; the field's messages otherwise.
double readBounded(const QString &text, double low, double high, const QString &fieldName,
                   const QString &rangeMessage)
{
    // Only a text of no characters gets this message; one of blanks alone goes on to the reader.
    if (text.isEmpty())
        throw InputError(QCoreApplication::translate(
                             "SoundChecks", "Внимание! Необходимо ввести данные в поле \"%1\"!")
                             .arg(fieldName));
    // Compared as doubles: "0,1" read in extended precision lies just below the double 0.1.
    const auto read = readNumber(text);
    const double value = read ? static_cast<double>(*read) : std::nan("");
    // Unreadable text has become NaN, for which both comparisons are false, so the negated test
    // refuses it too; value < low || value > high would let it through.
    if (!(value >= low && value <= high))
        throw InputError(rangeMessage);
    return value;
}

} // namespace

// Filled during static initialization, so another file's static initializer must not count on
// them.
const QString kNoSoundDeviceMessage = QString::fromUtf8(kNoSoundDeviceSource);
const QString kSoundFailedMessage = QString::fromUtf8(kSoundFailedSource);

QString noSoundDeviceMessage()
{
    return QCoreApplication::translate("SoundChecks", kNoSoundDeviceSource);
}

QString soundFailedMessage()
{
    return QCoreApplication::translate("SoundChecks", kSoundFailedSource);
}

double readPitch(const QString &text)
{
    return readBounded(text, kMinPitchHz, kMaxPitchHz,
                       QCoreApplication::translate("SoundChecks", "Высота звука"),
                       pitchRangeMessage());
}

double readSeconds(const QString &text)
{
    return readBounded(text, kMinSeconds, kMaxSeconds,
                       QCoreApplication::translate("SoundChecks", "Длительность"),
                       secondsRangeMessage());
}

// The bounds apply to the percentage, before the division: 25 gives 0.25 and 101 is refused.
double readVolumePercent(const QString &text)
{
    return readBounded(text, 0, 100, QCoreApplication::translate("SoundChecks", "Громкость"),
                       QCoreApplication::translate(
                           "SoundChecks", "Внимание! Громкость задаётся числом от 0 до 100 "
                                          "процентов!"))
           / 100;
}

} // namespace vortella::soundchecks

#include "sound/core/soundchecks.h"

#include "platform/core/inputerror.h"
#include "platform/core/numberreader.h"

#include <cmath>

namespace vortella::soundchecks {

const QString kNoSoundDeviceMessage = QStringLiteral(
    "Внимание! Звук воспроизвести нельзя:\rв системе не найдено устройство вывода звука.");
const QString kSoundFailedMessage = QStringLiteral(
    "Внимание! Устройство вывода звука не работает:\rвоспроизведение прекращено.");

namespace {

// A number of the field within low..high, bounds included; the field's messages otherwise.
double readBounded(const QString &text, double low, double high, const QString &fieldName,
                   const QString &rangeMessage)
{
    if (text.isEmpty())
        throw InputError(QStringLiteral("Внимание! Необходимо ввести данные в поле \"%1\"!")
                             .arg(fieldName));
    // Compared as doubles: "0,1" read in extended precision lies just below the double 0.1.
    const auto read = readNumber(text);
    const double value = read ? static_cast<double>(*read) : std::nan("");
    if (!(value >= low && value <= high))
        throw InputError(rangeMessage);
    return value;
}

} // namespace

double readPitch(const QString &text)
{
    return readBounded(text, kMinPitchHz, kMaxPitchHz, QStringLiteral("Высота звука"),
                       QStringLiteral("Внимание! Высота звука задаётся числом от 20 до 4000 Гц\r"
                                      "(дробная часть через запятую)!"));
}

double readSeconds(const QString &text)
{
    return readBounded(text, kMinSeconds, kMaxSeconds, QStringLiteral("Длительность"),
                       QStringLiteral("Внимание! Длительность задаётся числом от 0,1 до 600 "
                                      "секунд\r(дробная часть через запятую)!"));
}

double readVolumePercent(const QString &text)
{
    return readBounded(text, 0, 100, QStringLiteral("Громкость"),
                       QStringLiteral("Внимание! Громкость задаётся числом от 0 до 100 "
                                      "процентов!"))
           / 100;
}

} // namespace vortella::soundchecks

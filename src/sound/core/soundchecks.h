#pragma once

#include <QString>

namespace vortella {

// The sound window's number fields, read as the main window reads its numbers (decimal comma,
// blanks around ignored). Each throws InputError with its Russian message on a refusal; the
// command-line program gives the same messages.
namespace soundchecks {

inline constexpr double kMinPitchHz = 20;
inline constexpr double kMaxPitchHz = 4000;
inline constexpr double kMinSeconds = 0.1;
inline constexpr double kMaxSeconds = 600;

// The messages as the Russian interface shows them; the functions give them in the
// program's language.
extern const QString kNoSoundDeviceMessage;
extern const QString kSoundFailedMessage;
QString noSoundDeviceMessage();
QString soundFailedMessage();

double readPitch(const QString &text);
double readSeconds(const QString &text);
// Percent of full scale, 0 to 100; returns 0..1.
double readVolumePercent(const QString &text);

} // namespace soundchecks

} // namespace vortella

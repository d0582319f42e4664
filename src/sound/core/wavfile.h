#pragma once

#include <QString>

namespace vortella {

class ToneGenerator;

// Writes the whole sound of the generator (which must have a length) as a 16-bit PCM WAV
// file at its sample rate, computed piece by piece, whole or not at all. Returns why that
// failed, or an empty text when the file was written.
QString writeWavFile(ToneGenerator &generator, const QString &path);

} // namespace vortella

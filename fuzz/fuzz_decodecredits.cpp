// libFuzzer target for the credits decoder: any text, any key, must decode without reading or
// writing out of bounds, give either nothing or exactly n characters, and survive a round trip.
// Input: 4 bytes of key, 1 byte choosing how the rest becomes text, then the text's bytes.

#include "views/core/codepage1251.h"
#include "views/core/creditscoder.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace vortella;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    if (size < 5)
        return 0;
    std::uint32_t key;
    std::memcpy(&key, data, 4);
    const std::uint8_t mode = data[4];
    const char *rest = reinterpret_cast<const char *>(data + 5);
    const qsizetype restSize = qsizetype(size - 5);

    QString stored;
    switch (mode % 3) {
    case 0: stored = QString::fromLatin1(rest, restSize); break;
    case 1: stored = QString::fromUtf8(rest, restSize); break;
    default:
        stored = QString(reinterpret_cast<const QChar *>(rest), restSize / 2);
        break;
    }

    const QByteArray bytes = decodeCreditsBytes(key, stored);
    const QString text = decodeCredits(key, stored);
    if (text.size() != bytes.size())
        std::abort();
    if (!bytes.isEmpty()) {
        const qsizetype n = stored.size() / 2 - 8;
        if (bytes.size() != n || stored.size() > kMaxStoredDigits)
            std::abort();
        // What was decoded, enciphered again from any chaining word, decodes to itself.
        const QString again = encodeCredits(key, key ^ 0x5a5a5a5au, 0, bytes);
        if (decodeCreditsBytes(key, again) != bytes)
            std::abort();
        if (toCodePage1251(text) != std::optional<QByteArray>(bytes))
            std::abort();
    }
    return 0;
}

#include "views/core/creditscoder.h"

#include "views/core/codepage1251.h"
#include "views/core/sboxtable.h"

#include <bit>
#include <vector>

namespace vortella {

namespace {

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Word k of the bytes, little-endian, from the bytes that exist (the rest read as zero).
std::uint32_t wordAt(const std::vector<std::uint8_t> &bytes, size_t k)
{
    std::uint32_t w = 0;
    for (size_t i = 0; i < 4; ++i) {
        const size_t at = 4 * k + i;
        if (at < bytes.size())
            w |= std::uint32_t(bytes[at]) << (8 * i);
    }
    return w;
}

// XORs the keystream into word k, in the bytes that exist only.
void xorWord(std::vector<std::uint8_t> &bytes, size_t k, std::uint32_t stream)
{
    for (size_t i = 0; i < 4; ++i) {
        const size_t at = 4 * k + i;
        if (at < bytes.size())
            bytes[at] ^= std::uint8_t(stream >> (8 * i));
    }
}

} // namespace

std::uint32_t creditsKeystream(std::uint32_t key, std::uint32_t x)
{
    for (int round = 0; round < 8; ++round) {
        std::uint32_t substituted = 0;
        for (int i = 0; i < 4; ++i)
            substituted |= std::uint32_t(kSBoxTable[(x >> (8 * i)) & 0xff]) << (8 * i);
        x = std::rotl(substituted + key, 3);
    }
    return x;
}

QByteArray decodeCreditsBytes(std::uint32_t key, const QString &stored)
{
    const qsizetype digits = stored.size();
    if (digits < 16 || digits % 2 != 0 || digits > kMaxStoredDigits)
        return {};
    const size_t n = size_t(digits / 2 - 8);

    std::vector<std::uint8_t> bytes(n + 8);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int high = hexValue(stored[qsizetype(2 * i)].unicode());
        const int low = hexValue(stored[qsizetype(2 * i + 1)].unicode());
        if (high < 0 || low < 0)
            return {};
        bytes[i] = std::uint8_t(high * 16 + low);
    }

    // Words 1 (the header) to the last one the text touches; the chaining runs on the
    // stored words, so each is read before it is deciphered.
    std::uint32_t prev = wordAt(bytes, 0);
    const size_t lastWord = (n + 3) / 4 + 1;
    for (size_t k = 1; k <= lastWord; ++k) {
        const std::uint32_t c = wordAt(bytes, k);
        xorWord(bytes, k, creditsKeystream(key, prev));
        prev = c;
    }
    return QByteArray(reinterpret_cast<const char *>(bytes.data()) + 8, qsizetype(n));
}

QString decodeCredits(std::uint32_t key, const QString &stored)
{
    return fromCodePage1251(decodeCreditsBytes(key, stored));
}

QString encodeCredits(std::uint32_t key, std::uint32_t chain, std::uint32_t header,
                      const QByteArray &text)
{
    const size_t n = size_t(text.size());
    if (2 * (qsizetype(n) + 8) > kMaxStoredDigits)
        return {};
    std::vector<std::uint8_t> bytes(n + 8);
    for (size_t i = 0; i < 4; ++i) {
        bytes[i] = std::uint8_t(chain >> (8 * i));
        bytes[4 + i] = std::uint8_t(header >> (8 * i));
    }
    for (size_t i = 0; i < n; ++i)
        bytes[8 + i] = std::uint8_t(text[qsizetype(i)]);

    // Each enciphered word becomes the chaining word of the next.
    std::uint32_t prev = chain;
    const size_t lastWord = (n + 3) / 4 + 1;
    for (size_t k = 1; k <= lastWord; ++k) {
        xorWord(bytes, k, creditsKeystream(key, prev));
        prev = wordAt(bytes, k);
    }
    QString stored;
    stored.reserve(qsizetype(2 * bytes.size()));
    for (const std::uint8_t b : bytes)
        stored += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return stored;
}

} // namespace vortella

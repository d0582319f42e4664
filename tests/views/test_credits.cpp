// The credits coder against numbers computed outside the program (a few lines of Python that
// build the substitution table from its definition and follow the cipher's description), and
// the stored lines against the plain lines they were made from.

#include "views/core/codepage1251.h"
#include "views/core/credits.h"
#include "views/core/creditscoder.h"
#include "views/core/sboxtable.h"

#include <QFile>
#include <QtTest>

using namespace vortella;

// Lets the test tables carry Language through addColumn and QFETCH. It has to stand outside any
// namespace, with the full name, ahead of the first use of the type in a table.
Q_DECLARE_METATYPE(vortella::Language)

namespace {

// Multiplication in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
std::uint8_t gfMul(std::uint8_t a, std::uint8_t b)
{
    std::uint8_t r = 0;
    while (b) {
        if (b & 1)
            r ^= a;
        // Doubles a: 0x1b is the modulus without its x^8 term, applied when the shift pushes a bit
        // out of the byte. For 0x80 the shift gives 0x100 and the result is 0x1b.
        a = std::uint8_t((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
        b >>= 1;
    }
    return r;
}

// Finds the inverse by trying the candidates, then mixes its bits. Zero has no inverse and keeps
// inv = 0, which leaves the constant alone: 0 gives 0x63. For 1 the inverse is 1, bits 0 to 4 are
// flipped, and 0x63 ^ 0x1f = 0x7c.
std::uint8_t sboxFromDefinition(std::uint8_t a)
{
    std::uint8_t inv = 0;
    for (int b = 1; b < 256 && a; ++b) {
        if (gfMul(a, std::uint8_t(b)) == 1) {
            inv = std::uint8_t(b);
            break;
        }
    }
    std::uint8_t out = 0;
    for (int i = 0; i < 8; ++i) {
        // The bit numbers wrap round the byte through % 8, and the & 1 at the end drops the higher
        // bits that the shifts leave.
        const int bit = ((inv >> i) ^ (inv >> ((i + 4) % 8)) ^ (inv >> ((i + 5) % 8))
                         ^ (inv >> ((i + 6) % 8)) ^ (inv >> ((i + 7) % 8)) ^ (0x63 >> i))
                        & 1;
        out |= std::uint8_t(bit << i);
    }
    return out;
}

QByteArray hex(const char *digits) { return QByteArray::fromHex(digits); }

} // namespace

// The fixed vectors matter beside the round trips: an error made alike by encoder and decoder
// would cancel out in a round trip, but not against bytes computed elsewhere.
class TestCredits : public QObject
{
    Q_OBJECT

private slots:
    void sboxMatchesItsDefinition()
    {
        for (int a = 0; a < 256; ++a)
            QCOMPARE(int(kSBoxTable[size_t(a)]), int(sboxFromDefinition(std::uint8_t(a))));
    }

    void keystream_data()
    {
        QTest::addColumn<quint32>("key");
        QTest::addColumn<quint32>("x");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("zero") << 0u << 0u << 0xebebebebu;
        QTest::newRow("program key") << kCreditsKey << 0u << 0x52534c99u;
        QTest::newRow("mixed") << 0xdeadbeefu << 0x01234567u << 0x4d6e9d59u;
        QTest::newRow("all ones, carries wrap") << 0xffffffffu << 0xffffffffu << 0x4a43d87fu;
        QTest::newRow("top bit") << 1u << 0x80000000u << 0x8bccb01du;
    }
    void keystream()
    {
        QFETCH(quint32, key);
        QFETCH(quint32, x);
        QFETCH(quint32, expected);
        QCOMPARE(creditsKeystream(key, x), expected);
    }

    // Text bytes of stored lines, each vector computed by the Python reference.
    void decodeBytes_data()
    {
        QTest::addColumn<quint32>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("expected");
        // A stored line has 16 leading digits, then two for a text byte: 44 digits here leave (44
        // - 16) / 2 = 14 bytes, three whole words and half of a fourth.
        QTest::newRow("14 characters, last word half covered")
            << 0x01020304u << QStringLiteral("BEBAFECA56E90DD37ADAFCC697E3EE95B507EBD6BC82")
            << QByteArray("\xd4\xe8\xe3\xf3\xf0\xe0\x20\xcb\xe8\xf1\xf1\xe0\xe6\xf3");
        // A different key is no error to the decoder: the same digits give 14 other bytes.
        QTest::newRow("another key keeps the length")
            << 0x01020305u << QStringLiteral("BEBAFECA56E90DD37ADAFCC697E3EE95B507EBD6BC82")
            << hex("9344ea8ca7697902dd9071de9c3a");
        QTest::newRow("one character") << 0x01020304u << QStringLiteral("11111111D7041E5C7F")
                                        << QByteArray("A");
        QTest::newRow("digits of either case")
            << 0xdeadbeefu << QStringLiteral("0123456789abcdefFEDCBA9876543210a5a5c3c3f00f1e")
            << hex("6664b0d5002006502443b985414a8b");
        QTest::newRow("16 digits: no text") << 0x01020304u << QStringLiteral("0123456789ABCDEF")
                                             << QByteArray();
        QTest::newRow("15 digits") << 0x01020304u << QStringLiteral("0123456789ABCDE")
                                   << QByteArray();
        QTest::newRow("odd count") << 0x01020304u << QStringLiteral("11111111D7041E5C7F0")
                                   << QByteArray();
        QTest::newRow("empty") << 0x01020304u << QString() << QByteArray();
        QTest::newRow("letter outside hex") << 0x01020304u << QStringLiteral("11111111D7041E5C7G")
                                            << QByteArray();
        QTest::newRow("blank inside") << 0x01020304u << QStringLiteral("11111111 7041E5C7F0")
                                      << QByteArray();
        QTest::newRow("Cyrillic letter") << 0x01020304u << QStringLiteral("11111111D7041E5C7А")
                                         << QByteArray();
        // U+FF10 is a digit to Unicode, so QChar::isDigit() would accept it; the decoder has to
        // take ASCII hex digits alone.
        QTest::newRow("full-width digit") << 0x01020304u
                                          << QStringLiteral("11111111D7041E5C7") + QChar(0xff10)
                                          << QByteArray();
    }
    void decodeBytes()
    {
        QFETCH(quint32, key);
        QFETCH(QString, stored);
        QFETCH(QByteArray, expected);
        QCOMPARE(decodeCreditsBytes(key, stored), expected);
    }

    void decodeGivesUnicode()
    {
        QCOMPARE(decodeCredits(0x01020304u, QStringLiteral("BEBAFECA56E90DD37ADAFCC697E3EE95B507EBD6BC82")),
                 QStringLiteral("Фигура Лиссажу"));
        // Byte 0x98 has no character in the code page and becomes U+0098, so that it too can be
        // turned back.
        QCOMPARE(fromCodePage1251(hex("c0ffa8b8b9a9ab97bb98")), QStringLiteral("АяЁё№©«—»\u0098"));
    }

    // Up to 8192 digits are deciphered; beyond that nothing, without touching memory past
    // the line.
    void lengthLimit()
    {
        // 2 * (4088 + 8) = 8192 digits, the limit exactly; one more byte would need 8194.
        const QByteArray text(4088, 'x');
        const QString longest = encodeCredits(7, 1, 2, text);
        QCOMPARE(longest.size(), kMaxStoredDigits);
        QCOMPARE(decodeCreditsBytes(7, longest), text);
        QVERIFY(encodeCredits(7, 1, 2, text + 'x').isEmpty());
        // The two added digits keep the count even and are valid hex, so the length is the one
        // reason left to refuse the line.
        QCOMPARE(decodeCreditsBytes(7, longest + QStringLiteral("00")), QByteArray());
        QCOMPARE(decodeCreditsBytes(7, QString(100000, QLatin1Char('A'))), QByteArray());
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<quint32>("key");
        // Lengths 0 to 9 end on a word boundary and 1, 2 or 3 bytes past it, both with and without
        // whole words before.
        for (int n = 0; n <= 9; ++n) {
            QByteArray text;
            for (int i = 0; i < n; ++i)
                text.append(char(0x80 + 37 * i));
            // The product wraps modulo 2^32, and n + 1 keeps the key from being 0 in the first
            // row.
            QTest::addRow("%d bytes", n) << text << 0x9e3779b9u * quint32(n + 1);
        }
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        QTest::newRow("every byte") << all << kCreditsKey;
    }
    void roundTrip()
    {
        QFETCH(QByteArray, text);
        QFETCH(quint32, key);
        const QString stored = encodeCredits(key, 0xcafebabeu, 0x12345678u, text);
        QCOMPARE(stored.size(), 2 * (text.size() + 8));
        QCOMPARE(decodeCreditsBytes(key, stored), text);
        // With one key bit flipped just the size is compared, as the size does not depend on the
        // key while the bytes may.
        QCOMPARE(decodeCreditsBytes(key ^ 1u, stored).size(), text.size());
        QCOMPARE(toCodePage1251(fromCodePage1251(text)), std::optional<QByteArray>(text));
    }

    // The program's stored lines say what the plain files beside the encoder say, in each
    // language.
    void storedLinesMatchPlainLines_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Language>("language");
        QTest::newRow("Russian") << QStringLiteral(VORTELLA_CREDITS) << Language::Russian;
        QTest::newRow("English") << QStringLiteral(VORTELLA_CREDITS_EN) << Language::English;
    }
    void storedLinesMatchPlainLines()
    {
        QFETCH(QString, file);
        QFETCH(Language, language);
        QFile plain(file);
        QVERIFY(plain.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList expected = QString::fromUtf8(plain.readAll()).split(QLatin1Char('\n'));
        // split() leaves an empty last element after a closing newline. Just that one is dropped,
        // so a blank line elsewhere still fails the check below.
        if (expected.back().isEmpty())
            expected.removeLast();
        QCOMPARE(creditLines(language), expected);
        for (const QString &line : expected)
            QVERIFY2(!line.isEmpty(), "an empty credit line");
    }
};

// Runs with a QCoreApplication and needs no display, so a test added here must not create widgets.
QTEST_GUILESS_MAIN(TestCredits)
#include "test_credits.moc"

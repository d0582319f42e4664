/*
 * Checks how typed text becomes a number, how a number becomes text again, and the rounding
 * applied to numbers. Most checks come in pairs: a slot ending in _data fills a table, and Qt Test
 * runs the slot of the same name once for each row. Calls that name no separator take the decimal
 * sign from the program's language, a setting shared by the whole process, so the tables written
 * with commas hold only while that language uses the comma. The last slot switches the language
 * and puts it back.
 */
#include "base/numberformat.h"
#include "base/numberreader.h"
#include "base/rounding.h"

#include <QtTest>

#include <cmath>
#include <numbers>

using namespace vortella;

// Qt Test pairs a check with its table by name alone, so renaming one slot means renaming its
// _data slot too. Slots run in the order declared here: the switch of language comes last, after
// the tables that expect a comma.
class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void testReadNumber_data();
    void testReadNumber();
    void testReadInteger_data();
    void testReadInteger();
    void testFormat_data();
    void testFormat();
    void testRoundHalfEven_data();
    void testRoundHalfEven();
    void testRoundToInt32OutOfRange();
    void testReadWithSeparator_data();
    void testReadWithSeparator();
    void testFormatWithSeparator_data();
    void testFormatWithSeparator();
    void testProgramLanguageSeparator();
};

void TestNumbers::testReadNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    QTest::newRow("integer") << "10" << true << 10.0;
    QTest::newRow("comma") << "10,1" << true << 10.1;
    QTest::newRow("negative") << "-0,5" << true << -0.5;
    QTest::newRow("plus") << "+3" << true << 3.0;
    // Digits on one side of the comma are enough: ",25" is 0.25 and "5," is 5, but a comma with no
    // digit at all is refused below.
    QTest::newRow("leading comma") << ",25" << true << 0.25;
    QTest::newRow("trailing comma") << "5," << true << 5.0;
    QTest::newRow("exponent") << "1E3" << true << 1000.0;
    QTest::newRow("lower exponent, sign") << "2,5e-2" << true << 0.025;
    QTest::newRow("blanks and tabs trimmed") << " \t 7,5\r\n " << true << 7.5;
    QTest::newRow("limit") << "1000000000" << true << 1e9;
    // Too small is not an error, unlike too large. The result must be exactly 0, as the comparison
    // of doubles is relative and leaves no tolerance around zero.
    QTest::newRow("tiny underflows to 0") << "1E-6000" << true << 0.0;
    QTest::newRow("point") << "0.5" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("thousands blank") << "1 000" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("sign only") << "-" << false << 0.0;
    QTest::newRow("comma only") << "," << false << 0.0;
    QTest::newRow("exponent without digits") << "1E" << false << 0.0;
    QTest::newRow("exponent only") << "E5" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("trailing letter") << "12a" << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
    // Too large even for an 80-bit long double, which ends near 1.2E4932. 1E400 in the next rows
    // would fit there but not in a double, whose limit is near 1.8E308, so the double's range has
    // to be enforced as well.
    QTest::newRow("overflow") << "1E5000" << false << 0.0;
    QTest::newRow("overflows a double") << "1E400" << false << 0.0;
    QTest::newRow("overflows a double, negative") << "-1E400" << false << 0.0;
    QTest::newRow("largest double") << "1,7976931348623157E308" << true << 1.7976931348623157e308;
    // The last digit decides: the halfway point above the largest double is about
    // 1.79769313486231581E308. The 7 of the row above stays below it and rounds to the largest
    // double; this 9 lies beyond it and would round to infinity.
    QTest::newRow("rounds up past the largest double") << "1,7976931348623159E308" << false << 0.0;
    QTest::newRow("double sign") << "--1" << false << 0.0;
}

void TestNumbers::testReadNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const auto r = readNumber(text);
    // A failed comparison leaves the slot at once, so the value below is never taken from an empty
    // result. In refused rows the 0.0 only fills the column.
    QCOMPARE(r.has_value(), ok);
    if (ok)
        QCOMPARE(static_cast<double>(*r), value);
    // Read as typed, a blank around the number makes it unreadable.
    const bool trimmed = trimBlanks(text) == text;
    // The two readers must differ in a single row, " \t 7,5\r\n ": readNumber gives 7.5 and
    // readNumberAsTyped nothing. The row of blanks alone is refused by both.
    QCOMPARE(readNumberAsTyped(text).has_value(), ok && trimmed);
}

void TestNumbers::testReadInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("trim");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << "25" << true << true << 25;
    QTest::newRow("negative") << "-7" << true << true << -7;
    QTest::newRow("trimmed") << "  3 " << true << true << 3;
    QTest::newRow("max") << "2147483647" << true << true << 2147483647;
    // The cast gives the value the column's type: 2147483648 does not fit an int, so the plain
    // literal would be of a wider type, and Qt Test requires each value to match its column.
    QTest::newRow("min") << "-2147483648" << true << true << int(-2147483648LL);
    QTest::newRow("overflow") << "2147483648" << true << false << 0;
    QTest::newRow("decimal") << "2,5" << true << false << 0;
    QTest::newRow("hex") << "$10" << true << false << 0;
    QTest::newRow("empty") << "" << true << false << 0;
    // With trimming off, the two ends are treated differently: blanks before the digits are
    // skipped, a blank after them refuses the text.
    QTest::newRow("leading blank skipped") << "  12" << false << true << 12;
    QTest::newRow("trailing blank fails") << "12 " << false << false << 0;
}

void TestNumbers::testReadInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, trim);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const auto r = readInteger(text, trim ? IntegerBlanks::Trim : IntegerBlanks::SkipLeadingOnly);
    QCOMPARE(r.has_value(), ok);
    if (ok)
        QCOMPARE(*r, value);
}

void TestNumbers::testFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");  // -1: not rounded first
    QTest::addColumn<QString>("shown");

    const long double pi = std::numbers::pi_v<long double>;
    // Worked out in long double and narrowed to double once, at the end, so that the nine decimals
    // shown do not suffer from rounding on the way.
    QTest::newRow("10.1/(2pi)") << double(10.1L / (2 * pi)) << 9 << "1,607464925";
    QTest::newRow("50*2pi/10.1") << double(50 * 2 * pi / 10.1L) << 9 << "31,104877758";
    QTest::newRow("10/(2pi)") << double(10.0L / (2 * pi)) << 9 << "1,591549431";
    QTest::newRow("micro") << 0.000001 << -1 << "1E-6";
    QTest::newRow("1e20") << 1e20 << -1 << "1E20";
    QTest::newRow("1.45") << 1.45 << -1 << "1,45";
    QTest::newRow("zero") << 0.0 << -1 << "0";
    QTest::newRow("integer") << 45.0 << -1 << "45";
    QTest::newRow("negative") << -2.5 << -1 << "-2,5";
    // The lower bound of plain notation: 0.00001 is still written out, while 0.0000015 turns into
    // 1,5E-6. The exponent has neither padding zeros nor a plus sign.
    QTest::newRow("1e-5 stays fixed") << 0.00001 << -1 << "0,00001";
    QTest::newRow("below 1e-5") << 0.0000015 << -1 << "1,5E-6";
    QTest::newRow("negative scientific") << -2.5e-7 << -1 << "-2,5E-7";
    QTest::newRow("15 digits before comma") << 999999999999999.0 << -1 << "999999999999999";
    // Sixteen digits before the comma are one too many: the number goes to scientific form and is
    // cut to 15 significant digits, ...123456 rounding to ...12346.
    QTest::newRow("16 digits before comma") << 1234567890123456.0 << -1 << "1,23456789012346E15";
    // The sum is 0.30000000000000004 as a double; 15 significant digits hide the error, and the
    // trailing zeros are dropped.
    QTest::newRow("15 significant") << 0.1 + 0.2 << -1 << "0,3";
    QTest::newRow("one third") << 1.0 / 3 << -1 << "0,333333333333333";
}

void TestNumbers::testFormat()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    // Rows with -1 go to formatNumber untouched, so they test its own limit of digits and not
    // roundToDecimals.
    const long double v = decimals >= 0 ? roundToDecimals(value, decimals) : value;
    QCOMPARE(formatNumber(v), shown);
}

void TestNumbers::testRoundHalfEven_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("rounded");
    // Halves like this are exact in binary, so they are true ties and go to the even neighbour:
    // 2.5 to 2, 3.5 to 4. 2.5000001 is no tie and goes up to 3.
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-3.5") << -3.5 << -4;
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("2.5000001") << 2.5000001 << 3;
    QTest::newRow("127.5") << 127.5 << 128;
}

void TestNumbers::testRoundHalfEven()
{
    QFETCH(double, x);
    QFETCH(int, rounded);
    QCOMPARE(roundToInt32(x).value(), rounded);
    QCOMPARE(double(roundHalfEven(x)), double(rounded));
}

// Values that no 32-bit integer can hold give an empty result instead of a wrapped number; NaN and
// infinity count among them.
void TestNumbers::testRoundToInt32OutOfRange()
{
    QVERIFY(!roundToInt32(2147483648.0L).has_value());
    QVERIFY(!roundToInt32(-2147483649.0L).has_value());
    QVERIFY(!roundToInt32(NAN).has_value());
    QVERIFY(!roundToInt32(INFINITY).has_value());
    // Above the largest integer, yet accepted, because it rounds down to 2147483647: the limit
    // applies to the rounded value.
    QCOMPARE(roundToInt32(2147483647.4L).value(), 2147483647);
    // Three decimals, ties to even on the scaled value.
    QCOMPARE(double(roundToDecimals(0.125L, 2)), double(12.0L / 100));
    // Already round at three decimals, so it has to come back unchanged. The tie above is 0.125,
    // or 12.5 hundredths, which gives 0.12 and not 0.13.
    QCOMPARE(double(roundToDecimals(800000.0L, 3)), 800000.0);
}

// Both separators: each reads its own and refuses the other, all else alike.
void TestNumbers::testReadWithSeparator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    const QChar comma(u','), point(u'.');
    QTest::newRow("comma: 10,1") << "10,1" << comma << true << 10.1;
    QTest::newRow("comma: 10.1 refused") << "10.1" << comma << false << 0.0;
    QTest::newRow("point: 10.1") << "10.1" << point << true << 10.1;
    QTest::newRow("point: 10,1 refused") << "10,1" << point << false << 0.0;
    QTest::newRow("point: -.5") << "-.5" << point << true << -0.5;
    QTest::newRow("point: 5.") << "5." << point << true << 5.0;
    QTest::newRow("point: 2.5e-2") << "2.5e-2" << point << true << 0.025;
    QTest::newRow("point: 1E-6") << "1E-6" << point << true << 1e-6;
    QTest::newRow("point: trimmed") << " \t1.607464925\r\n" << point << true << 1.607464925;
    QTest::newRow("point: two points") << "1.2.3" << point << false << 0.0;
    // Grouping of thousands is not understood: the comma is refused even where the point is the
    // decimal sign, rather than skipped to give 1000.5.
    QTest::newRow("point: 1,000.5 (thousands)") << "1,000.5" << point << false << 0.0;
    QTest::newRow("point: point only") << "." << point << false << 0.0;
    QTest::newRow("point: integer") << "42" << point << true << 42.0;
    QTest::newRow("comma: integer") << "42" << comma << true << 42.0;
}

void TestNumbers::testReadWithSeparator()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const auto read = readNumber(text, separator);
    QCOMPARE(read.has_value(), ok);
    if (ok)
        QCOMPARE(static_cast<double>(*read), value);
    // Read as typed, the same unless blanks surround it.
    if (trimBlanks(text) == text)
        QCOMPARE(readNumberAsTyped(text, separator).has_value(), ok);
}

// The two texts of a row may differ in the decimal sign alone. Where no fraction is shown, as in
// 1E-6 or 5000, they are identical, and no thousands are grouped.
void TestNumbers::testFormatWithSeparator_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("comma");
    QTest::addColumn<QString>("point");
    QTest::newRow("10.1") << 10.1 << "10,1" << "10.1";
    QTest::newRow("1.607464925") << 1.607464925 << "1,607464925" << "1.607464925";
    QTest::newRow("0.01") << 0.01 << "0,01" << "0.01";
    QTest::newRow("-0.75") << -0.75 << "-0,75" << "-0.75";
    QTest::newRow("1E-6") << 1e-6 << "1E-6" << "1E-6";
    QTest::newRow("1.5E-7") << 1.5e-7 << "1,5E-7" << "1.5E-7";
    QTest::newRow("1.25E20") << 1.25e20 << "1,25E20" << "1.25E20";
    QTest::newRow("integer") << 5000.0 << "5000" << "5000";
    QTest::newRow("15 digits") << 3110.48777583121 << "3110,48777583121" << "3110.48777583121";
}

void TestNumbers::testFormatWithSeparator()
{
    QFETCH(double, value);
    QFETCH(QString, comma);
    QFETCH(QString, point);
    // Each text is then read with its own separator, and the two readings must agree with each
    // other.
    QCOMPARE(formatNumber(value, QLatin1Char(',')), comma);
    QCOMPARE(formatNumber(value, QLatin1Char('.')), point);
    // What is shown reads back as the same double.
    QCOMPARE(static_cast<double>(readNumber(point, QLatin1Char('.')).value()),
             static_cast<double>(readNumber(comma, QLatin1Char(',')).value()));
}

// Without a separator given, the program language's: the comma until English is chosen.
void TestNumbers::testProgramLanguageSeparator()
{
    // Holds only if nothing in the process has chosen another language before, since this is the
    // state the program starts with.
    QCOMPARE(decimalSeparator(), QLatin1Char(','));
    QCOMPARE(formatNumber(10.1), QStringLiteral("10,1"));
    setProgramLanguage(Language::English);
    QCOMPARE(formatNumber(10.1), QStringLiteral("10.1"));
    // Reading follows the language together with writing; otherwise a number shown by the program
    // could not be typed back in.
    QVERIFY(readNumber(QStringLiteral("10.1")).has_value());
    QVERIFY(!readNumber(QStringLiteral("10,1")).has_value());
    // Switching back must restore both directions, and it leaves the shared setting as the slot
    // found it.
    setProgramLanguage(Language::Russian);
    QCOMPARE(formatNumber(10.1), QStringLiteral("10,1"));
    QVERIFY(!readNumber(QStringLiteral("10.1")).has_value());
}

// Runs with a core application only, so no display is needed. The .moc file included next holds
// the meta-object code of the class, which has to be compiled here because the class is declared
// in this source and not in a header.
QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"

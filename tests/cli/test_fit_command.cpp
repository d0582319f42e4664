// vortella-render --fit: recordings written by vortella-render --audio measured back (the
// values the sound was made of, within the fit's accuracy), the text in both languages, the
// statuses of silent and clipped recordings, and the files and command lines it refuses.

#include "cli/renderrun.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Most cases here make a recording, run the program on it as a separate process and read back its
// JSON or text. The recordings come from two sources: the program's own --audio output where known
// values must return, and writeWav where the test needs channels or headers of its own choosing.
// The _data methods supply rows that Qt Test feeds one at a time to the method of the same name,
// which picks them up with QFETCH. The files go into one temporary directory, checked once before
// the tests run.
constexpr double kPi = std::numbers::pi;

using Run = RenderRun;

Run render(const QStringList &arguments)
{
    return runRender(arguments);
}

// Output that is not a JSON object gives an empty object here, not an error. Lookups in it then
// yield empty strings and zeros, so the comparisons that follow are what fail.
QJsonObject jsonOf(const Run &run)
{
    return QJsonDocument::fromJson(run.out).object();
}

// A WAV file of `frames` frames of 16-bit (or 8-bit) PCM, the samples from `value`
// (channel, frame) in full-scale units, clamped as a card clips.
bool writeWav(const QString &path, int channels, int bits, int frames,
              const std::function<double(int, int)> &value, quint32 rate = 48000)
{
    // Samples are interleaved as WAV requires: the inner loop writes each channel of frame n
    // before frame n + 1 begins.
    QByteArray data;
    for (int n = 0; n < frames; ++n)
        for (int c = 0; c < channels; ++c) {
            const double v = std::clamp(value(c, n), -1.0, 1.0);
            if (bits == 8) {
                // 8-bit WAV samples are unsigned with silence at 128. A value of -1 becomes 0,
                // while +1 would become 256 and is held at 255 so that it does not wrap round to
                // 0.
                data.append(char(std::lround(std::clamp(v * 128 + 128, 0.0, 255.0))));
            } else {
                char two[2];
                // 16-bit samples are signed and little-endian. +1 scales to 32768, one more than a
                // qint16 holds, so it is limited to 32767; without that it would turn into the
                // most negative sample.
                qToLittleEndian<qint16>(qint16(std::clamp(std::lround(v * 32768), -32768L, 32767L)), two);
                data.append(two, 2);
            }
        }
    // The four question marks hold the place of the RIFF size, which is filled in once the whole
    // header exists. These 16 bytes put the fmt chunk's length at offset 16, a position the
    // damaged-file case in refusals() relies on.
    QByteArray header("RIFF????WAVEfmt ");
    char b[4];
    const auto put32 = [&](quint32 v) { qToLittleEndian(v, b); header.append(b, 4); };
    const auto put16 = [&](quint16 v) { qToLittleEndian(v, b); header.append(b, 2); };
    // The length of the fmt body that follows: 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes, starting with
    // format 1, plain PCM.
    put32(16);
    put16(1);
    put16(quint16(channels));
    put32(rate);
    // Bytes per second, then bytes per frame: 48000 Hz with two 16-bit channels gives 192000 and
    // 4.
    put32(rate * channels * bits / 8);
    put16(quint16(channels * bits / 8));
    put16(quint16(bits));
    header.append("data");
    put32(quint32(data.size()));
    // The RIFF size leaves out its own eight leading bytes. The header is 44 bytes long by now, so
    // the field holds 36 plus the sample bytes, or just 36 for a file without frames.
    qToLittleEndian<quint32>(quint32(header.size() - 8 + data.size()), header.data() + 4);
    QFile file(path);
    // A short write counts as failure too. The file is closed when the function returns, so the
    // program started next reads it complete.
    return file.open(QIODevice::WriteOnly) && file.write(header + data) == header.size() + data.size();
}

} // namespace

class TestFitCommand : public QObject
{
    Q_OBJECT

private slots:
    // A failure in initTestCase keeps Qt Test from running the other test methods, so they can use
    // the directory without checking it again.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The sound of known values measured back: vortella-render --audio plays the higher
    // frequency at the pitch, the louder channel at 80 % of full scale, from tmin = 0.
    void recordedSound_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("f2");
        QTest::addColumn<double>("amplitude1");
        QTest::addColumn<double>("amplitude2");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("q");
        QTest::addColumn<double>("deltaPhiDegrees");  // NAN: not an ellipse
        QTest::addColumn<double>("beatHz");           // NAN: no beats
        // The pitch goes to the larger w: 3 is played at 600 Hz, so 2 sounds at 600 * 2 / 3 = 400
        // Hz, and the beat frequency is their difference, 200 Hz.
        QTest::newRow("2 : 3")
            << QStringList{"--w1", "2", "--w2", "3", "--fi2", "90", "--pitch", "600"}
            << 400.0 << 600.0 << 0.8 << 0.8 << 2 << 3 << double(NAN) << 200.0;
        // The second amplitude is half the first, so it is expected at 0.8 * 0.5 = 0.4. The option
        // takes a decimal comma here.
        QTest::newRow("equal frequencies, 45°")
            << QStringList{"--a2", "0,5", "--w1", "1", "--w2", "1", "--fi2", "45", "--pitch", "440"}
            << 440.0 << 440.0 << 0.8 << 0.4 << 1 << 1 << 45.0 << double(NAN);
        // 440 and 443 Hz are close enough to be reported as the ratio 1 : 1, yet they are not
        // equal, so beats are expected and no ellipse.
        QTest::newRow("beats of 3 Hz")
            << QStringList{"--w1", "440", "--w2", "443", "--pitch", "443"}
            << 440.0 << 443.0 << 0.8 << 0.8 << 1 << 1 << double(NAN) << 3.0;
    }

    void recordedSound()
    {
        QFETCH(QStringList, values);
        QFETCH(double, f1);
        QFETCH(double, f2);
        QFETCH(double, amplitude1);
        QFETCH(double, amplitude2);
        QFETCH(int, p);
        QFETCH(int, q);
        QFETCH(double, deltaPhiDegrees);
        QFETCH(double, beatHz);
        const QString wav = m_dir.filePath(QStringLiteral("sound.wav"));
        // The options common to the rows come first and the row's own are appended. Three seconds
        // are written although the fit is expected to report a window of two.
        const Run written = render(QStringList{"--audio", wav, "--a1", "1", "--fi1", "0", "--tmin",
                                               "0", "--duration", "3"} + values);
        QVERIFY2(written.status == 0, qPrintable(written.err));

        const Run run = render({"--fit=json", wav});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const QJsonObject o = jsonOf(run);
        const QJsonObject signal = o["signal"].toObject();
        QCOMPARE(signal["duration"].toDouble(), 2.0);
        QCOMPARE(signal["sampleRate"].toDouble(), 48000.0);
        const QJsonObject left = signal["left"].toObject(), right = signal["right"].toObject();
        QCOMPARE(left["status"].toString(), QStringLiteral("sine"));
        QCOMPARE(right["status"].toString(), QStringLiteral("sine"));
        // The tolerance is relative: one part in ten thousand, which is 0.04 Hz at 400 Hz.
        QVERIFY2(std::fabs(left["frequency"].toDouble() - f1) <= 1e-4 * f1, run.out);
        QVERIFY2(std::fabs(right["frequency"].toDouble() - f2) <= 1e-4 * f2, run.out);
        // The 10 ms fade-in lowers the fitted amplitude by a little.
        QVERIFY2(std::fabs(left["amplitude"].toDouble() - amplitude1) <= 0.01 * amplitude1, run.out);
        QVERIFY2(std::fabs(right["amplitude"].toDouble() - amplitude2) <= 0.01 * amplitude2, run.out);

        // The measurements' own keys, of the fitted values.
        const QJsonObject inputs = o["inputs"].toObject();
        // The readouts must be computed from the fitted frequency, not from a rounded or nominal
        // one, and their time range must be the analysis window.
        QCOMPARE(inputs["f1"].toDouble(), left["frequency"].toDouble());
        QCOMPARE(inputs["tmax"].toDouble(), 2.0);
        const QJsonObject ratio = o["perpendicular"].toObject()["ratio"].toObject();
        QCOMPARE(ratio["p"].toInt(), p);
        QCOMPARE(ratio["q"].toInt(), q);
        // NAN marks a value that does not apply to the row. It needs isnan, since any ordered
        // comparison with NAN is false and would fail the row.
        if (!std::isnan(deltaPhiDegrees)) {
            const double deltaPhi = o["perpendicular"].toObject()["ellipse"].toObject()["deltaPhi"].toDouble();
            // The JSON gives the phase difference in radians, the row in degrees: 45 is expected
            // as about 0.785, give or take half a degree.
            QVERIFY2(std::fabs(deltaPhi * 180 / kPi - deltaPhiDegrees) <= 0.5, run.out);
            QVERIFY(signal["uncertainties"].toObject()["deltaPhi"].toDouble() > 0);
        }
        if (!std::isnan(beatHz)) {
            QCOMPARE(o["parallel"].toObject()["kind"].toString(), QStringLiteral("beats"));
            QVERIFY2(std::fabs(o["parallel"].toObject()["beatFrequency"].toDouble() - beatHz) <= 0.02,
                     run.out);
        }
    }

    void textInBothLanguages()
    {
        const QString wav = m_dir.filePath(QStringLiteral("text.wav"));
        QVERIFY(render({"--audio", wav, "--w1", "2", "--w2", "3", "--tmin", "0", "--pitch", "600"})
                    .status == 0);
        // Without --lang the text is Russian, with a decimal comma; the second run asks for
        // English and expects a point.
        const Run russian = render({"--fit", wav, "--hertz"});
        QVERIFY2(russian.status == 0, qPrintable(russian.err));
        const QString ru = QString::fromUtf8(russian.out);
        QVERIFY2(ru.contains(QStringLiteral("Окно анализа: 2 с от начала записи, 48000 Гц")), qPrintable(ru));
        // The match ends after four zero decimals, so more digits may follow, but the uncertainty
        // has to print as less than 0,0001 Hz.
        QVERIFY2(ru.contains(QStringLiteral("Левый канал (a1): частота 400 ± 0,0000")), qPrintable(ru));
        QVERIFY2(ru.contains(QStringLiteral("Уход от отношения 2 : 3")), qPrintable(ru));

        const Run english = render({"--fit", wav, "--hertz", "--lang", "en"});
        QVERIFY2(english.status == 0, qPrintable(english.err));
        const QString en = QString::fromUtf8(english.out);
        QVERIFY2(en.contains(QStringLiteral("Analysis window: 2 s from the start of the recording, 48000 Hz")),
                 qPrintable(en));
        QVERIFY2(en.contains(QStringLiteral("Right channel (a2): frequency 600 ± 0.0000")), qPrintable(en));
        QVERIFY2(!en.contains(QStringLiteral("Гц")), qPrintable(en));
    }

    // Recordings that hold no sine on a channel: named, and no readouts.
    void namedChannels()
    {
        const QString wav = m_dir.filePath(QStringLiteral("named.wav"));
        // The left channel is all zeros. The right one asks for a peak of 1.5, which writeWav cuts
        // to full scale wherever the sine exceeds 2/3 in size, so more than half of its samples
        // sit at the limits.
        QVERIFY(writeWav(wav, 2, 16, 48000, [](int c, int n) {
            return c == 0 ? 0.0 : 1.5 * std::sin(2 * kPi * 300 * n / 48000.0);
        }));
        const Run run = render({"--fit=json", wav});
        // A channel without a usable sine is a result, not an error: the status stays 0 and the
        // channel is named in the output.
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const QJsonObject o = jsonOf(run);
        QCOMPARE(o["signal"].toObject()["left"].toObject()["status"].toString(), QStringLiteral("silent"));
        QCOMPARE(o["signal"].toObject()["right"].toObject()["status"].toString(), QStringLiteral("clipped"));
        // The key has to be present with a JSON null. A missing key would read as undefined, for
        // which isNull() is false.
        QVERIFY(o["perpendicular"].isNull());
        const Run text = render({"--fit", wav, "--lang", "en"});
        QVERIFY2(text.out.contains("Left channel (a1): no signal\n"), text.out);
        QVERIFY2(text.out.contains("(channel clipped)"), text.out);
    }

    void refusals_data()
    {
        // Written here: "mono", "8-bit", "text", "empty", "fmt-ffffffff", "rate-N", "" (none).
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("message");
        QTest::newRow("mono") << "mono" << QStringList{} << "two channels";
        QTest::newRow("8-bit") << "8-bit" << QStringList{} << "8 bits";
        QTest::newRow("not a WAV file") << "text" << QStringList{} << "not a WAV file";
        QTest::newRow("no such file") << "" << QStringList{} << "cannot open the file";
        QTest::newRow("a header without frames") << "empty" << QStringList{} << "no sound (its data chunk is empty)";
        QTest::newRow("fmt longer than the file") << "fmt-ffffffff" << QStringList{}
                                                  << "the WAV file is damaged: its fmt chunk is longer than the file";
        // The three rate rows probe the limits from outside: one far below 8000 Hz, one just below
        // it and one just above 384000 Hz.
        QTest::newRow("1 Hz") << "rate-1" << QStringList{} << "sample rate of 1 Hz";
        QTest::newRow("7999 Hz") << "rate-7999" << QStringList{} << "sample rate of 7999 Hz";
        QTest::newRow("384001 Hz") << "rate-384001" << QStringList{} << "(8000 to 384000 Hz are read)";
        // The mono file would be refused by itself. Expecting the message about OUTPUT, and in the
        // next row the one about --a1, shows that the command line is judged before the
        // recording's channels.
        QTest::newRow("a picture besides") << "mono" << QStringList{"p.png"} << "no OUTPUT besides it";
        QTest::newRow("a model option") << "mono" << QStringList{"--a1", "2"} << "not --a1";
    }

    void refusals()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, extra);
        QFETCH(QString, message);
        // The "no such file" row has an empty name and matches no branch below, so missing.wav is
        // never created.
        const QString path = m_dir.filePath(file.isEmpty() ? QStringLiteral("missing.wav") : file + ".wav");
        const auto tone = [](int, int n) { return 0.5 * std::sin(2 * kPi * 300 * n / 48000.0); };
        if (file == QLatin1String("mono"))
            QVERIFY(writeWav(path, 1, 16, 4800, tone));
        else if (file == QLatin1String("8-bit"))
            QVERIFY(writeWav(path, 2, 8, 4800, tone));
        else if (file == QLatin1String("empty"))
            QVERIFY(writeWav(path, 2, 16, 0, tone));
        else if (file.startsWith(QLatin1String("rate-")))
            QVERIFY(writeWav(path, 2, 16, 4800, tone, file.mid(5).toUInt()));
        else if (file == QLatin1String("fmt-ffffffff")) {
            // A well-formed file without frames is written first, then the four bytes at offset
            // 16, the fmt chunk's length, are overwritten. ReadWrite keeps the rest of the
            // contents, and the file closes at the end of this block, before the program opens it.
            QVERIFY(writeWav(path, 2, 16, 0, tone));
            QFile damaged(path);
            QVERIFY(damaged.open(QIODevice::ReadWrite) && damaged.seek(16)
                    && damaged.write("\xff\xff\xff\xff", 4) == 4);
        } else if (file == QLatin1String("text")) {
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly) && text.write("A1=1\n") == 5);
        }
        const Run run = render(QStringList{"--fit", path, "--lang", "en"} + extra);
        // Status 2 is the program's own refusal. A crash or a timeout would give -1, so neither
        // can pass for one.
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

private:
    // Shared by the tests and removed with the test object. Names such as sound.wav are reused, so
    // each row overwrites the file of the row before.
    QTemporaryDir m_dir;
};

// No window is needed in this process, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestFitCommand)
#include "test_fit_command.moc"

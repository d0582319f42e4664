// The sound window through the real program's windows into a real audio server without
// hardware: all that its sink plays is recorded and counted, so no result hangs on how fast
// the machine is (the waits only have generous upper limits).

#include "shell/formfixture.h"
#include "sound/pulsefixture.h"

#include "app/lessonfiles.h"

#include "hosts/widgets/imagecontrol.h"
#include "sound/core/tonegenerator.h"
#include "sound/soundmarkeroverlay.h"
#include "sound/soundplayer.h"
#include "sound/soundwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <map>

using namespace vortella;
using namespace vortella::testing;

namespace {

constexpr int kFrameBytes = 4;  // 16-bit stereo
constexpr int kRate = 48000;
constexpr int kLimitMs = 120'000;

// Frames of a recording, from a byte offset on.
struct Recording
{
    std::vector<std::int16_t> samples;  // interleaved left, right

    Recording(const QByteArray &bytes, qsizetype from)
    {
        const qsizetype start = from - from % kFrameBytes;
        const qsizetype frames = std::max<qsizetype>(0, (bytes.size() - start) / kFrameBytes);
        samples.resize(size_t(frames * 2));
        if (frames > 0)
            std::memcpy(samples.data(), bytes.constData() + start, samples.size() * 2);
    }
    qsizetype frames() const { return qsizetype(samples.size() / 2); }
    bool sounding(qsizetype f) const { return samples[size_t(2 * f)] || samples[size_t(2 * f + 1)]; }
    qsizetype soundingFrames() const
    {
        qsizetype n = 0;
        for (qsizetype f = 0; f < frames(); ++f)
            n += sounding(f);
        return n;
    }
    qsizetype firstSounding() const
    {
        for (qsizetype f = 0; f < frames(); ++f)
            if (sounding(f))
                return f;
        return -1;
    }
    qsizetype lastSounding() const
    {
        for (qsizetype f = frames() - 1; f >= 0; --f)
            if (sounding(f))
                return f;
        return -1;
    }
    // The largest magnitude of the last millisecond that sounds: small after a fade, large
    // where the sound was cut off with a click.
    int endPeak() const
    {
        int peak = 0;
        for (qsizetype f = std::max<qsizetype>(0, lastSounding() - 47); f <= lastSounding(); ++f)
            peak = std::max({peak, std::abs(int(samples[size_t(2 * f)])),
                             std::abs(int(samples[size_t(2 * f + 1)]))});
        return peak;
    }
};

} // namespace

class TestSoundPlayback : public QObject
{
    Q_OBJECT

public:
    TestSoundPlayback(PulseServer &server, QString unavailable)
        : m_server(server), m_unavailable(std::move(unavailable))
    {
    }

private slots:
    void init();
    void cleanup();
    void testPlaysIntoTheSink();
    void testRefusedBuildKeepsTheSound_data();
    void testRefusedBuildKeepsTheSound();
    void testStopFadesOutAndEnds();
    void testVolumeAtOnceOtherFieldsFixed();
    void testRebuildTakesOverTheSound();
    void testClosingDuringPlayback();
    void testLessonOpenedDuringPlayback();

private:
    SoundWindow *openSoundWindow();
    QPushButton *button(const char *name) { return m_window->findChild<QPushButton *>(name); }
    // Starts recording and waits until the sink delivers.
    void record();
    // Waits until the sink has played `seconds` more.
    bool recordOn(double seconds);
    // The main window's build button, as the user presses it.
    void build();
    // Plays one second and checks that the sink got exactly the sound of these oscillations.
    void verifyOneSecondOf(const Oscillations &expected);
    // Starts a sound until "Стоп" and waits until the sink has a fifth of a second of it; the
    // recording's offset before it, -1 when it did not sound.
    qsizetype startEndless();

    PulseServer &m_server;
    QString m_unavailable;
    std::unique_ptr<FormFixture> m_fixture;
    SoundWindow *m_window = nullptr;
};

void TestSoundPlayback::init()
{
    if (!m_unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no audio server for the test: ") + m_unavailable));
    m_fixture = std::make_unique<FormFixture>();
    m_fixture->form->buildClicked();  // the start-up inputs
    QVERIFY(m_fixture->model().dataReady);
    m_window = openSoundWindow();
}

void TestSoundPlayback::cleanup()
{
    m_fixture.reset();
    // The ended outputs go with the events still queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

SoundWindow *TestSoundPlayback::openSoundWindow()
{
    QAction *item = m_fixture->form->findChild<QAction *>(QStringLiteral("SoundItem"));
    if (!item)
        return nullptr;
    item->trigger();
    return m_fixture->owner.soundWindow();
}

void TestSoundPlayback::record()
{
    QVERIFY(m_server.startRecording());
    QVERIFY(QTest::qWaitFor([this] { return m_server.recorded().size() >= kRate / 10 * kFrameBytes; },
                            kLimitMs));
}

bool TestSoundPlayback::recordOn(double seconds)
{
    const qsizetype until = m_server.recorded().size() + qsizetype(seconds * kRate) * kFrameBytes;
    return QTest::qWaitFor([&] { return m_server.recorded().size() >= until; }, kLimitMs);
}

void TestSoundPlayback::build()
{
    m_fixture->form->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
}

qsizetype TestSoundPlayback::startEndless()
{
    auto *untilStop = m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
    if (!untilStop->isChecked())
        untilStop->click();
    record();
    const qsizetype before = m_server.recorded().size();
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    if (!m_window->player().playing())
        return -1;
    const bool heard = QTest::qWaitFor(
        [&] { return Recording(m_server.recorded(), before).soundingFrames() > kRate / 5; },
        kLimitMs);
    return heard ? before : -1;
}

void TestSoundPlayback::verifyOneSecondOf(const Oscillations &expected)
{
    m_window->findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("1"));
    record();
    const qsizetype before = m_server.recorded().size();

    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    QVERIFY2(m_window->player().playing(), qPrintable(m_fixture->dialogs.messages().join('|')));
    QVERIFY(!button("Button1")->isEnabled() && button("Button2")->isEnabled());
    m_window->tick();
    QVERIFY(m_fixture->owner.soundMarker()->stretch().has_value());
    // The pictures show what sounds: the marks are there.
    QVERIFY(m_fixture->owner.soundMarker()->dimetricAxisMark().has_value());
    QVERIFY(m_fixture->owner.soundMarker()->orthogonalMark().has_value());

    QVERIFY(QTest::qWaitFor([this] { return !m_window->player().playing(); }, kLimitMs));
    QVERIFY(recordOn(0.3));
    QVERIFY(!m_fixture->owner.soundMarker()->stretch().has_value());
    QVERIFY(button("Button1")->isEnabled() && !button("Button2")->isEnabled());

    const Recording heard(m_server.recorded(), before);
    const qsizetype first = heard.firstSounding(), last = heard.lastSounding();
    QVERIFY(first >= 0);
    // The very samples of the sound, to the bit: the sink passes them on unchanged, from the
    // first frame of the stream on.
    ToneSettings settings;
    settings.seconds = 1;
    ToneGenerator generator(expected, settings);
    std::vector<std::int16_t> sound(size_t(kRate * 2));
    QCOMPARE(generator.render(sound.data(), kRate), kRate);
    // A server short of time under load plays silence until the next samples come, and may
    // render a moment again: only the frames that sound are compared, in blocks of 10 ms, each
    // looked for in the sound. Such a moment breaks the blocks around it; all the others must
    // be the sound's own samples, to the bit, and together nearly the whole sound.
    const auto soundingOnly = [](const std::int16_t *samples, qsizetype frames) {
        std::vector<std::int16_t> kept;
        for (qsizetype f = 0; f < frames; ++f)
            if (samples[2 * f] || samples[2 * f + 1])
                kept.insert(kept.end(), {samples[2 * f], samples[2 * f + 1]});
        return kept;
    };
    const std::vector<std::int16_t> heardSound =
        soundingOnly(heard.samples.data() + 2 * first, last - first + 1);
    const std::vector<std::int16_t> wholeSound = soundingOnly(sound.data(), kRate);
    constexpr qsizetype kBlock = 2 * kRate / 100;
    const auto key = [](const std::int16_t *p) {
        std::uint64_t k = 0;
        std::memcpy(&k, p, sizeof k);
        return k;
    };
    std::multimap<std::uint64_t, qsizetype> starts;
    for (qsizetype i = 0; i + kBlock <= qsizetype(wholeSound.size()); i += 2)
        starts.emplace(key(wholeSound.data() + i), i);
    qsizetype blocks = 0, found = 0;
    for (qsizetype i = 0; i + kBlock <= qsizetype(heardSound.size()); i += kBlock) {
        ++blocks;
        const auto [from, to] = starts.equal_range(key(heardSound.data() + i));
        found += std::any_of(from, to, [&](const auto &start) {
            return std::memcmp(heardSound.data() + i, wholeSound.data() + start.second,
                               kBlock * sizeof(std::int16_t)) == 0;
        });
    }
    const qsizetype wholeBlocks = qsizetype(wholeSound.size()) / kBlock;
    // The first 10 ms, the fade-in, just as the sound begins.
    QVERIFY(qsizetype(heardSound.size()) >= kBlock);
    QVERIFY2(std::memcmp(heardSound.data(), wholeSound.data(), kBlock * sizeof(std::int16_t)) == 0,
             "the sound's first 10 ms differ");
    QVERIFY2(blocks >= wholeBlocks * 95 / 100 && found >= blocks * 9 / 10,
             qPrintable(QStringLiteral("%1 of %2 blocks heard, %3 of them the sound's own")
                            .arg(blocks).arg(wholeBlocks).arg(found)));
    qInfo("the sink played %lld of the sound's %lld blocks of 10 ms, %lld of them unchanged",
          qlonglong(blocks), qlonglong(wholeBlocks), qlonglong(found));
}

// One second of the start-up example: 48 000 frames reach the sink, at the volume, with the
// left channel at 440 Hz; the marker follows while it plays and leaves when it ends.
void TestSoundPlayback::testPlaysIntoTheSink()
{
    QVERIFY(m_window && m_window->isVisible());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Vortella - Звук"));
    verifyOneSecondOf(Oscillations::fromModel(m_fixture->model()));
    QCOMPARE(m_fixture->dialogs.messages(), QStringList());
}

// A refused build stores the refused value in the model and leaves the pictures as they were:
// the sound, and its marker, keep to what the pictures show.
void TestSoundPlayback::testRefusedBuildKeepsTheSound_data()
{
    QTest::addColumn<QString>("entry");  // "n=text" into Edit<n>
    QTest::newRow("w2 zero") << "5=0";
    QTest::newRow("A1 out of range") << "1=5000000000";
}

void TestSoundPlayback::testRefusedBuildKeepsTheSound()
{
    QFETCH(QString, entry);
    const Oscillations built = Oscillations::fromModel(m_fixture->model());
    m_fixture->setTexts({entry});
    build();
    QCOMPARE(m_fixture->dialogs.messages().size(), 1);
    QVERIFY(Oscillations::fromModel(m_fixture->model()) != built);
    QVERIFY(m_fixture->model().built == built);
    m_fixture->dialogs.clear();
    verifyOneSecondOf(built);
    QCOMPARE(m_fixture->dialogs.messages(), QStringList());
}

// A sound until "Стоп": it plays on, and after "Стоп" it fades out and ends; the marker shows
// on the screen only, never in the pictures.
void TestSoundPlayback::testStopFadesOutAndEnds()
{
    ImageControl *dimetric = m_fixture->form->dimetricPicture();
    const QImage picture = *dimetric->shownImage();
    m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->click();
    QVERIFY(!m_window->findChild<QLineEdit *>(QStringLiteral("Edit2"))->isEnabled());
    const qsizetype before = startEndless();
    QVERIFY(before >= 0);
    QVERIFY(QTest::qWaitFor(
        [&] { return Recording(m_server.recorded(), before).soundingFrames() > kRate / 2; },
        kLimitMs));
    QVERIFY(m_window->player().playing());

    m_window->tick();
    QVERIFY(m_fixture->owner.soundMarker()->dimetricAxisMark().has_value());
    QVERIFY(m_fixture->owner.soundMarker()->orthogonalMark().has_value());
    const QImage screen = dimetric->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(screen != picture.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(*dimetric->shownImage(), picture);

    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([this] { return !m_window->player().playing(); }, kLimitMs));
    QVERIFY(recordOn(0.3));
    const Recording heard(m_server.recorded(), before);
    // It ended: silence after it, and no click: the last frames fade to nothing.
    QVERIFY(heard.frames() - heard.lastSounding() > kRate / 5);
    QVERIFY2(heard.endPeak() < 26214 / 8, qPrintable(QString::number(heard.endPeak())));
    QCOMPARE(dimetric->grab().toImage().convertToFormat(QImage::Format_RGB32),
             picture.convertToFormat(QImage::Format_RGB32));
}

// The volume follows the slider while the sound plays, gliding without a click; what is heard,
// the pitch and the duration are fixed until the sound ends, so no field shows what is not heard.
void TestSoundPlayback::testVolumeAtOnceOtherFieldsFixed()
{
    const qsizetype before = startEndless();
    QVERIFY(before >= 0);
    QStringList fixed;
    for (const char *name : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4",
                             "Edit1", "Edit2", "CheckBox1"})
        if (m_window->findChild<QWidget *>(QString::fromLatin1(name))->isEnabled())
            fixed << QString::fromLatin1(name);
    QCOMPARE(fixed, QStringList());
    auto *volume = m_window->findChild<QSlider *>(QStringLiteral("TrackBar1"));
    QVERIFY(volume->isEnabled());
    volume->setValue(20);
    QVERIFY(recordOn(0.5));
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([this] { return !m_window->player().playing(); }, kLimitMs));
    QVERIFY(recordOn(0.3));

    // Loud at first, a quarter as loud at the end: the left channel's peaks per 10 ms.
    const Recording heard(m_server.recorded(), before);
    const qsizetype first = heard.firstSounding(), last = heard.lastSounding();
    std::vector<int> peaks;
    for (qsizetype f = first + 480; f + 480 < last - 480; f += 480) {
        int peak = 0;
        for (qsizetype g = f; g < f + 480; ++g)
            peak = std::max(peak, std::abs(int(heard.samples[size_t(2 * g)])));
        peaks.push_back(peak);
    }
    QVERIFY(peaks.size() > 40);
    QVERIFY2(std::abs(peaks.front() - 26214) < 300, qPrintable(QString::number(peaks.front())));
    QVERIFY2(std::abs(peaks.back() - 6553) < 100, qPrintable(QString::number(peaks.back())));
    // No step a click would make: 440 Hz at 80 % moves at most about 1510 units a frame. A
    // server short of time under load pauses in silence: the steps into and out of such a gap
    // are its own, not the sound's.
    int largest = 0;
    for (qsizetype f = first + 1; f <= last; ++f)
        if (heard.sounding(f) && heard.sounding(f - 1))
            largest = std::max(largest, std::abs(heard.samples[size_t(2 * f)]
                                                 - heard.samples[size_t(2 * f - 2)]));
    QVERIFY2(largest < 1600, qPrintable(QString::number(largest)));

    // Open again once it ended; the duration stays closed while "until Стоп" is ticked.
    for (const char *name : {"RadioButton1", "RadioButton4", "Edit1", "CheckBox1"})
        QVERIFY2(m_window->findChild<QWidget *>(QString::fromLatin1(name))->isEnabled(), name);
    QVERIFY(!m_window->findChild<QWidget *>(QStringLiteral("Edit2"))->isEnabled());
}

// A build while the sound plays takes the sound over: the marker and the sound show the new
// oscillations together, and the pictures, drawn anew, carry the marks.
void TestSoundPlayback::testRebuildTakesOverTheSound()
{
    QVERIFY(startEndless() >= 0);
    const Oscillations old = *m_fixture->model().built;
    m_fixture->setTexts({"5=20"});
    build();
    QCOMPARE(m_fixture->dialogs.messages(), QStringList());
    const Oscillations rebuilt = *m_fixture->model().built;
    QVERIFY(rebuilt != old);
    SoundMarkerOverlay &marker = *m_fixture->owner.soundMarker();
    // Until the output has played what it held of the old sound, the new pictures get no
    // marks; then the sound and the marks are the new build's.
    QVERIFY(QTest::qWaitFor(
        [&] {
            m_window->tick();
            return marker.stretch() && marker.stretch()->oscillations == rebuilt;
        },
        kLimitMs));
    QVERIFY(m_window->player().moment()->oscillations == rebuilt);
    QVERIFY(marker.dimetricAxisMark().has_value());
    QVERIFY(marker.orthogonalMark().has_value());
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([this] { return !m_window->player().playing(); }, kLimitMs));
}

// Closing the sound window fades the sound out; the main window's end (the owner going with
// every window) while a sound plays fades it out as "Стоп" does, with nothing left behind
// (AddressSanitizer).
void TestSoundPlayback::testClosingDuringPlayback()
{
    QVERIFY(startEndless() >= 0);
    QVERIFY(m_window->close());
    QVERIFY(!m_window->isVisible());
    QVERIFY(QTest::qWaitFor([this] { return !m_window->player().playing(); }, kLimitMs));

    m_window = openSoundWindow();
    const qsizetype before = startEndless();
    QVERIFY(before >= 0);
    // A marker tick due at every turn of the event loop: ending the output runs the loop while
    // the windows go, and nothing may reach a half-destroyed window then.
    m_window->tickTimer().setInterval(0);
    m_fixture->form->close();
    m_fixture.reset();
    m_window = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(recordOn(0.3));
    const Recording heard(m_server.recorded(), before);
    QVERIFY(heard.frames() - heard.lastSounding() > kRate / 5);
    // No click: the last frames fade to nothing.
    QVERIFY2(heard.endPeak() < 26214 / 8, qPrintable(QString::number(heard.endPeak())));
}

// A lesson opened while the sound plays: the sound fades out first, and the window shows the
// lesson's choices with its fields open again, never what does not sound.
void TestSoundPlayback::testLessonOpenedDuringPlayback()
{
    const qsizetype before = startEndless();
    QVERIFY(before >= 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quiet.vortella"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Lesson]\nFormat=1\n[Sound]\nChannels=a1\nPitch=220\n");
    file.close();
    m_fixture->owner.lessonFiles()->openLessonFile(path);
    QVERIFY(!m_window->player().playing());
    auto *a1Only = m_window->findChild<QRadioButton *>(QStringLiteral("RadioButton3"));
    QVERIFY(a1Only->isChecked() && a1Only->isEnabled());
    auto *pitch = m_window->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    QCOMPARE(pitch->text(), QStringLiteral("220"));
    QVERIFY(pitch->isEnabled());
    // Until «Стоп» is the start-up value again: the duration counts.
    QVERIFY(!m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->isChecked());
    QVERIFY(m_window->findChild<QLineEdit *>(QStringLiteral("Edit2"))->isEnabled());
    QVERIFY(button("Button1")->isEnabled() && !button("Button2")->isEnabled());
    QVERIFY(recordOn(0.3));
    const Recording heard(m_server.recorded(), before);
    QVERIFY(heard.frames() - heard.lastSounding() > kRate / 5);
    QVERIFY2(heard.endPeak() < 26214 / 8, qPrintable(QString::number(heard.endPeak())));
}

int main(int argc, char *argv[])
{
    // The server first: the application's audio connects to it once.
    PulseServer server;
    const QString unavailable = server.start();
    QApplication app(argc, argv);
    TestSoundPlayback test(server, unavailable);
    return QTest::qExec(&test, argc, argv);
}

#include "test_soundplayback_widgets.moc"

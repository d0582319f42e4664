// The window «Сигналы с входа» over a scripted input: the fitted readouts of a 2 : 3 pair and
// what «Перенести в модель» hands on, the status of each trouble (no device, a refusal to open,
// a device lost, one that delivers nothing, silence, clipping, noise), the XY picture's trail,
// and that it stops when hidden.

#include "measure/inputsignalswindow.h"
#include "measure/scriptedsignalinput.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <cmath>
#include <numbers>
#include <random>

using namespace vortella;
using namespace vortella::testing;

namespace {

constexpr double kPi = std::numbers::pi;

struct Fixture
{
    ScriptedSignalInput input;
    InputSignalsWindow window{input, [] { return measure::DisplayUnits{false, false, false, 0}; },
                              [] { return ColorTable{}; }};
};

} // namespace

class TestInputSignalsWindow : public QObject
{
    Q_OBJECT

private slots:
    void fitsAndHandsOn()
    {
        Fixture f;
        f.window.show();
        QVERIFY(!f.window.useButton()->isEnabled());
        f.window.startButton()->click();
        QVERIFY(f.input.isRunning);
        QCOMPARE(f.window.startButton()->text(), QStringLiteral("Остановить"));
        f.input.deliver(2.5, 0.6, 400, 0.3, 0.3, 600, 1.2);
        f.window.drawFrame();
        // The peaks of what came in; a frame without new samples keeps them.
        QCOMPARE(f.window.leftLevel()->value(), 60);
        QCOMPARE(f.window.rightLevel()->value(), 30);
        f.window.drawFrame();
        QCOMPARE(f.window.leftLevel()->value(), 60);
        f.window.analyse();
        const QString text = f.window.readouts()->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("Отношение частот w1 : w2: 2 : 3")), qPrintable(text));
        QVERIFY2(f.window.status()->text().contains(QStringLiteral("подобраны")),
                 qPrintable(f.window.status()->text()));
        const measure::StereoFit &fit = *f.window.lastFit();
        QCOMPARE(fit.duration, 2.0);
        QVERIFY(std::fabs(fit.left.sine->frequency - 400) < 1e-6);
        QVERIFY(std::fabs(fit.right.sine->amplitude - 0.3) < 1e-4);

        // The XY picture: the trail's head in colorA3 (blue), the rest fading into white.
        const QImage xy = f.window.xyPicture()->pixmap().toImage();
        int head = 0;
        for (int y = 0; y < xy.height(); ++y)
            for (int x = 0; x < xy.width(); ++x)
                head += QColor(xy.pixel(x, y)).blue() > 200 && QColor(xy.pixel(x, y)).red() < 60;
        QVERIFY(head > 0);

        QSignalSpy handed(&f.window, &InputSignalsWindow::useAsModel);
        QVERIFY(f.window.useButton()->isEnabled());
        f.window.useButton()->click();
        QCOMPARE(handed.count(), 1);

        // Hidden, it records nothing.
        f.window.hide();
        QVERIFY(!f.input.isRunning);
        QCOMPARE(f.window.status()->text(), QStringLiteral("Остановлено"));
    }

    // The program's own sound is fed from the window's thread: a fit of two seconds there held
    // it up, the sink played silence, and the input then heard "no signal" while the tone was
    // visible. The timer's fit runs elsewhere while the samples go on arriving; a fit of a run
    // stopped meanwhile is dropped.
    void fitsOffTheWindowsThread()
    {
        ScriptedSignalInput input;
        QThread *fittedOn = nullptr;
        QSemaphore release;
        InputSignalsWindow window(
            input, [] { return measure::DisplayUnits{false, false, false, 0}; },
            [] { return ColorTable{}; }, {}, nullptr,
            [&](std::span<const float> l, std::span<const float> r, double rate) {
                fittedOn = QThread::currentThread();
                release.tryAcquire(1, 60'000);  // a bound, should the fit run here and wait
                return measure::fitStereo(l, r, rate);
            });
        QSignalSpy analysed(&window, &InputSignalsWindow::analysed);
        window.show();
        window.startButton()->click();
        input.deliver(2.0, 0.8, 400, 0, 0.8, 600, 0);
        window.analyseInBackground();
        // The fit is held; the window's thread goes on taking in and drawing the tone.
        input.deliver(0.5, 0.8, 400, 0, 0.8, 600, 0, 96000);
        window.drawFrame();
        QCOMPARE(window.leftLevel()->value(), 80);
        window.analyseInBackground();  // one at a time: this one is skipped
        release.release();
        QVERIFY(analysed.wait(60'000));
        QVERIFY(fittedOn && fittedOn != QThread::currentThread());
        QVERIFY2(window.status()->text().contains(QStringLiteral("подобраны")),
                 qPrintable(window.status()->text()));
        QVERIFY(window.lastFit()->readouts);

        // A fit still at work when the recording stops and starts anew is not shown.
        input.deliver(2.0, 0, 400, 0, 0, 600, 0);
        window.analyseInBackground();
        window.startButton()->click();
        window.startButton()->click();
        QVERIFY(window.recording());
        input.deliver(1.0, 0.5, 300, 0, 0.5, 450, 0);
        release.release(8);
        QTRY_VERIFY_WITH_TIMEOUT((window.analyseInBackground(), analysed.count() == 2), 60'000);
        QVERIFY2(window.status()->text().contains(QStringLiteral("подобраны")),
                 qPrintable(window.status()->text()));
        QCOMPARE(window.lastFit()->duration, 1.0);
    }

    void channelTrouble_data()
    {
        QTest::addColumn<double>("left");   // amplitude; negative: noise of that RMS
        QTest::addColumn<QString>("status");
        QTest::newRow("silent") << 0.0 << "левый канал: нет сигнала";
        QTest::newRow("clipped") << 1.6 << "левый канал: канал перегружен";
        QTest::newRow("noise") << -0.3 << "левый канал: нет преобладающей частоты";
    }

    void channelTrouble()
    {
        QFETCH(double, left);
        QFETCH(QString, status);
        Fixture f;
        f.window.show();
        f.window.startButton()->click();
        if (left >= 0) {
            f.input.deliver(1.0, left, 300, 0, 0.5, 450, 0);
        } else {
            // White noise from a fixed sequence on the left, a tone on the right.
            std::mt19937 dice(7);
            std::vector<float> block;
            for (int n = 0; n < 48000; ++n) {
                block.push_back(float(-left * std::sqrt(3.0) * (2.0 * dice() / 4294967296.0 - 1)));
                block.push_back(float(0.5 * std::sin(2 * kPi * 450 * n / 48000.0)));
            }
            emit f.input.samplesArrived(block);
        }
        f.window.analyse();
        QCOMPARE(f.window.status()->text(), status);
        QVERIFY(f.window.useButton()->isEnabled() == (left > 1));
    }

    void deviceTrouble()
    {
        // No device at all.
        {
            ScriptedSignalInput input;
            input.deviceList.clear();
            InputSignalsWindow w(input, [] { return measure::DisplayUnits{}; }, [] { return ColorTable{}; });
            QVERIFY(!w.startButton()->isEnabled());
            QVERIFY(w.status()->text().startsWith(QStringLiteral("Нет устройства записи звука")));
            // One plugged in.
            input.deviceList = {{"usb", QStringLiteral("USB")}};
            emit input.devicesChanged();
            QVERIFY(w.startButton()->isEnabled());
            QCOMPARE(w.deviceBox()->currentText(), QStringLiteral("USB"));
            // One the system did not announce is listed when the window opens again.
            w.show();
            w.hide();
            input.deviceList.append({"remap", QStringLiteral("Remapped monitor")});
            w.show();
            QCOMPARE(w.deviceBox()->count(), 2);
            QCOMPARE(w.deviceBox()->currentText(), QStringLiteral("USB"));
        }
        Fixture f;
        f.window.show();
        // A device that refuses to open (no permission, taken by another program).
        f.input.opens = false;
        f.window.startButton()->click();
        QCOMPARE(f.window.status()->text(), QStringLiteral("scripted refusal"));
        QCOMPARE(f.window.startButton()->text(), QStringLiteral("Начать"));
        // One that opens, delivers nothing for a while, then is lost.
        f.input.opens = true;
        f.window.startButton()->click();
        for (int i = 0; i < InputSignalsWindow::kSilentAnalyses; ++i)
            f.window.analyse();
        QVERIFY2(f.window.status()->text().contains(QStringLiteral("не приходит звук")),
                 qPrintable(f.window.status()->text()));
        f.input.isRunning = false;
        emit f.input.failed(QStringLiteral("Устройство записи отключено"));
        QCOMPARE(f.window.status()->text(), QStringLiteral("Устройство записи отключено"));
        QCOMPARE(f.window.startButton()->text(), QStringLiteral("Начать"));
        QVERIFY(f.window.deviceBox()->isEnabled());
    }
};

QTEST_MAIN(TestInputSignalsWindow)
#include "test_inputsignalswindow.moc"

// A build beyond twenty million steps, limited by memory only: the window after "Нет" to the
// point-count question and the command line draw the same dimetric picture of 21 000 001 points.

#include "shell/formfixture.h"

#include "platform/systemmemory.h"
#include "hosts/widgets/imagecontrol.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortella;
using namespace vortella::testing;

class TestLargeBuild : public QObject
{
    Q_OBJECT

private slots:
    void testTwentyOneMillionSteps();
};

void TestLargeBuild::testTwentyOneMillionSteps()
{
    // Two processes hold 3 GB of arrays each; the sanitizer runtime adds its own share.
    const auto available = availableMemoryBytes();
    if (available && *available < (std::uint64_t{10} << 30))
        QSKIP("less than 10 GB of memory available");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("large.png"));
    QProcess render;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    render.setProcessEnvironment(env);
    render.start(QStringLiteral(VORTELLA_RENDER),
                 {"--view", "dimetric", "--seconds", "--tmax", "210000", "--step", "0,01", out});

    FormFixture f;
    f.setUnits(Seconds);
    f.setTexts({"13=210000", "15=0,01"});
    f.dialogs.queueAnswer(false);
    f.form->buildClicked();
    QCOMPARE(f.dialogs.questions().size(), 1);
    QCOMPARE(f.dialogs.messages(), QStringList{});
    QCOMPARE(f.model().stepCount, 21'000'000);
    QVERIFY(f.model().pointsReady());
    const auto shown = f.form->dimetricPicture()->shownImage();
    QVERIFY(shown);

    // The window's build lets messages run, so the command may be seen finished already.
    if (render.state() != QProcess::NotRunning)
        QVERIFY(render.waitForFinished(1'200'000));
    QCOMPARE(render.exitStatus(), QProcess::NormalExit);
    QCOMPARE(render.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(render.readAllStandardError()), QString());
    const QImage rendered = QImage(out).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(rendered, shown->convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TestLargeBuild)
#include "test_largebuild.moc"

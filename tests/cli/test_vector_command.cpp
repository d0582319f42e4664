// vortella-render writing vector pictures (the format by the file's ending, the size in pixels
// or on paper, the same bytes again when the build fixes the date) and worksheets.

#include "print/core/vectorfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <functional>

#if defined(Q_OS_LINUX)
#include <sys/mount.h>
#include <sys/resource.h>
#endif

namespace {

class TestVectorCommand : public QObject
{
    Q_OBJECT

private slots:
    void testFormatBySuffix_data();
    void testFormatBySuffix();
    void testSameBytesWithFixedDate();
    void testWorksheet_data();
    void testWorksheet();
    void testWorksheetPaper();
    void testFullDevice_data();
    void testFullDevice();
    void testMemoryShort_data();
    void testMemoryShort();
    void testFullDisk_data();
    void testFullDisk();

private:
    int render(const QStringList &arguments, const QByteArray &sourceDate = QByteArray());
#if defined(Q_OS_LINUX)
    // A run in `folder` with the environment's changes and childSetup run in the started
    // process before the program, as a shell's ulimit would; its standard output in m_out.
    int renderIn(const QString &folder, const QStringList &arguments,
                 const std::function<void()> &childSetup, const QStringList &environment);
#endif
    QByteArray readAll(const QString &name) const;
    QTemporaryDir m_dir;
    QString m_err;
    QByteArray m_out;
};

#if defined(Q_OS_LINUX)
int TestVectorCommand::renderIn(const QString &folder, const QStringList &arguments,
                                const std::function<void()> &childSetup,
                                const QStringList &environment)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    if (childSetup)
        p.setChildProcessModifier(childSetup);
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(VORTELLA_RENDER), QStringList{"--lang", "ru"} + arguments);
    if (!p.waitForFinished(120000))
        return -1;
    m_err = QString::fromUtf8(p.readAllStandardError());
    m_out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
#endif

int TestVectorCommand::render(const QStringList &arguments, const QByteArray &sourceDate)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!sourceDate.isEmpty())
        env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::fromLatin1(sourceDate));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(m_dir.path());
    p.start(QStringLiteral(VORTELLA_RENDER), arguments);
    if (!p.waitForFinished(120000))
        return -1;
    m_err = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QByteArray TestVectorCommand::readAll(const QString &name) const
{
    QFile f(m_dir.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestVectorCommand::testFormatBySuffix_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("begins");
    QTest::addColumn<QString>("holds");
    const QString lesson = QStringLiteral(VORTELLA_EXAMPLES "/06-ratio-2-3.vortella");
    QTest::newRow("svg, the window's size")
        << QStringList{"--lesson", lesson} << "p.svg" << QByteArray("<?xml")
        << "<svg width=\"297\" height=\"139\"";
    QTest::newRow("svg in pixels, capitals")
        << QStringList{"--view", "dimetric", "--size", "640x400"} << "p.SVG" << QByteArray("<?xml")
        << "viewBox=\"0 0 640 400\"";
    QTest::newRow("svg in millimetres")
        << QStringList{"--size", "160x100mm"} << "p.svg" << QByteArray("<?xml")
        << "<svg width=\"160.00mm\" height=\"100.00mm\"";
    // 160 by 100 mm are 453.5 by 283.5 points; Qt's page sizes hold whole points.
    QTest::newRow("pdf in millimetres")
        << QStringList{"--size", "160x100mm", "--monochrome"} << "p.pdf" << QByteArray("%PDF-")
        << "/MediaBox \\[0 0 45[34](\\.0*)? 28[34](\\.0*)?\\]";
    QTest::newRow("pdf, depth-ordered")
        << QStringList{"--lesson", lesson, "--depth"} << "p.pdf" << QByteArray("%PDF-")
        << "/Subtype /Image";
}

void TestVectorCommand::testFormatBySuffix()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QByteArray, begins);
    QFETCH(QString, holds);
    if (!vortella::svgAvailable() && file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        QSKIP("this build writes no SVG");
    QVERIFY2(render(arguments + QStringList{file}) == 0, qPrintable(m_err));
    QVERIFY2(m_err.isEmpty(), qPrintable(m_err));
    const QByteArray bytes = readAll(file);
    QVERIFY(bytes.startsWith(begins));
    QVERIFY2(QString::fromLatin1(bytes).contains(QRegularExpression(holds)),
             bytes.left(600).constData());
}

// With SOURCE_DATE_EPOCH a second run writes the same bytes, a PDF and a worksheet too.
void TestVectorCommand::testSameBytesWithFixedDate()
{
    for (const QString &name : {QStringLiteral("a.pdf"), QStringLiteral("b.pdf")})
        QCOMPARE(render({QStringLiteral("--alfa"), QStringLiteral("30"), name}, "1700000000"), 0);
    QVERIFY(!readAll(QStringLiteral("a.pdf")).isEmpty());
    QCOMPARE(readAll(QStringLiteral("a.pdf")), readAll(QStringLiteral("b.pdf")));
    QVERIFY(readAll(QStringLiteral("a.pdf")).contains("(D:20231114221320Z)"));
    // A worksheet sets text in two fonts; their order once came from each run's own hash seed,
    // so one run in two differed.
    QByteArray first;
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(render({QStringLiteral("--worksheet"), QStringLiteral("w.pdf")}, "1700000000"), 0);
        const QByteArray bytes = readAll(QStringLiteral("w.pdf"));
        QVERIFY(!bytes.isEmpty());
        if (i == 0)
            first = bytes;
        QVERIFY2(bytes == first, qPrintable(QStringLiteral("run %1 differs").arg(i)));
    }
}

void TestVectorCommand::testWorksheet_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("answerTexts");
    const QStringList ru = {"Частоты 2:3: фигура Лиссажу", "Исходные данные", "20 рад/с",
                            "3,1831 Гц", "30 рад/с", "4,77465 Гц", "0 град.", "12 пер.",
                            "3,76991 с", "0,005 пер.", "0,0015708 с", "fi1", "Alfa",
                            "Масштаб: 1 единица амплитуды =", "Отношение частот w1 : w2",
                            "Период биений", "Vortella " VORTELLA_VERSION};
    const QStringList ruAnswers = {"замкнутая кривая 2 : 3", "10 рад/с", "1,59155 Гц",
                                   "0,628319 с", "25 рад/с"};
    const QStringList en = {"Frequencies 2:3: a Lissajous figure", "Input values", "20 rad/s",
                            "3.1831 Hz", "0°", "12 periods", "0.005 periods", "fi2",
                            "Scale: 1 unit of amplitude =", "Beat period"};
    const QStringList enAnswers = {"1.59155 Hz", "0.628319 s"};
    QTest::newRow("russian") << "ru" << true << ru << ruAnswers;
    QTest::newRow("russian, no answers") << "ru" << false << ru << ruAnswers;
    QTest::newRow("english") << "en" << true << en << enAnswers;
    QTest::newRow("english, no answers") << "en" << false << en << enAnswers;
}

// The worksheet of the 2:3 lesson: one page, fonts embedded, no raster (the pictures are
// plain), and its text holds the title, every value and every readout, or leaves the readouts'
// cells empty.
void TestVectorCommand::testWorksheet()
{
    QFETCH(QString, language);
    QFETCH(bool, answers);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, answerTexts);
    QStringList arguments = {"--lang", language, "--worksheet", "w.pdf", "--lesson",
                             QStringLiteral(VORTELLA_EXAMPLES "/06-ratio-2-3.vortella")};
    if (!answers)
        arguments << QStringLiteral("--no-answers");
    QCOMPARE(render(arguments), 0);
    QVERIFY2(m_err.isEmpty(), qPrintable(m_err));
    const QByteArray pdf = readAll(QStringLiteral("w.pdf"));
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.contains("/Count 1"));
    QVERIFY(pdf.contains("/FontFile2"));
    QVERIFY(!pdf.contains("/Subtype /Image"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("no pdftotext (poppler-utils) to read the text with");
    QProcess text;
    text.start(pdftotext, {m_dir.filePath(QStringLiteral("w.pdf")), QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString &t : shown)
        QVERIFY2(page.contains(t), qPrintable(t + QStringLiteral(" not in:\n") + page));
    for (const QString &t : answerTexts)
        QVERIFY2(page.contains(t) == answers, qPrintable(t));
}

// A4 unless asked for Letter.
void TestVectorCommand::testWorksheetPaper()
{
    QCOMPARE(render({"--worksheet", "a4.pdf", "--paper", "a4"}), 0);
    QCOMPARE(render({"--worksheet", "letter.pdf", "--paper", "letter"}), 0);
    QVERIFY(readAll(QStringLiteral("a4.pdf")).contains("/MediaBox [0 0 595"));
    QVERIFY(readAll(QStringLiteral("letter.pdf")).contains("/MediaBox [0 0 612"));
}

void TestVectorCommand::testFullDevice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("svg") << QStringList{"--format", "svg", "-"};
    QTest::newRow("pdf") << QStringList{"--format", "pdf", "-"};
    // A link to the full device: followed, and the device written directly.
    QTest::newRow("worksheet") << QStringList{"--worksheet", "full.pdf"};
}

// A write that fails is said (exit status 1), never reported as written: on a full device.
void TestVectorCommand::testFullDevice()
{
    QFETCH(QStringList, arguments);
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full on this system");
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), m_dir.filePath(QStringLiteral("full.pdf")))
            || QFile::exists(m_dir.filePath(QStringLiteral("full.pdf"))));
    QProcess p;
    p.setWorkingDirectory(m_dir.path());
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(QStringLiteral(VORTELLA_RENDER), arguments);
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("cannot write")));
}

void TestVectorCommand::testMemoryShort_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");   // empty: the standard output
    QTest::addColumn<int>("megabytes");  // the address space
    if (vortella::svgAvailable())
        QTest::newRow("svg") << QStringList{"p.svg"} << "p.svg" << 300;
    QTest::newRow("pdf") << QStringList{"p.pdf"} << "p.pdf" << 300;
    QTest::newRow("pdf to the standard output") << QStringList{"--format", "pdf", "-"} << "" << 300;
    QTest::newRow("worksheet") << QStringList{"--worksheet", "w.pdf"} << "w.pdf" << 400;
}

// Half a million steps as lines in too little memory: the memory message of the step count and
// exit status 1, the old file as it was and nothing else left. Under an address-space limit
// the estimate refuses them before; under AddressSanitizer (whose reservations a limit would
// break) an allocation above 24 MB fails on the way, in the document (a path of the toolkit's
// painting cannot say its failure: kept below it).
void TestVectorCommand::testMemoryShort()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(int, megabytes);
#if !defined(Q_OS_LINUX)
    Q_UNUSED(megabytes);
    QSKIP("the memory of a child is limited by POSIX means only");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (!file.isEmpty()) {
        QFile old(dir.filePath(file));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    }
    std::function<void()> limit;
    QStringList environment;
#if defined(__SANITIZE_ADDRESS__)
    Q_UNUSED(megabytes);
    // The toolkit's painting, built without exceptions, leaves what its frames held.
    environment << QStringLiteral("ASAN_OPTIONS=%1:allocator_may_return_null=1:"
                                  "max_allocation_size_mb=24:detect_leaks=0")
                       .arg(qEnvironmentVariable("ASAN_OPTIONS"));
#else
    limit = [megabytes] {
        const rlimit space{rlim_t(megabytes) << 20, rlim_t(megabytes) << 20};
        ::setrlimit(RLIMIT_AS, &space);
    };
#endif
    const int status = renderIn(dir.path(), QStringList{"--step", "0,0001", "--yes"} + arguments,
                                limit, environment);
    QStringList lines = m_err.split(QLatin1Char('\n'));
    lines.removeIf([](const QString &line) { return line.startsWith(QLatin1String("==")); });
    QCOMPARE(lines.join(QLatin1Char('\n')),
             QStringLiteral("Внимание! Недостаточно памяти для 500001 расчетных точек.\n"
                            "Уменьшите интервал времени или увеличьте шаг.\n"));
    QCOMPARE(status, 1);
    QCOMPARE(m_out, QByteArray());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             file.isEmpty() ? QStringList{} : QStringList{file});
    if (!file.isEmpty()) {
        QFile old(dir.filePath(file));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }
#endif
}

void TestVectorCommand::testFullDisk_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    if (vortella::svgAvailable())
        QTest::newRow("svg") << QStringList{"p.svg"} << "p.svg";
    QTest::newRow("pdf") << QStringList{"p.pdf"} << "p.pdf";
    QTest::newRow("worksheet") << QStringList{"--worksheet", "w.pdf"} << "w.pdf";
}

// A real full file system, a small tmpfs filled to its last pages: the system's reason, the old
// file as it was and no temporary file left.
void TestVectorCommand::testFullDisk()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
#if !defined(Q_OS_LINUX)
    QSKIP("a tmpfs is mounted on Linux only");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=256k") != 0)
        QSKIP(qPrintable(QStringLiteral("no tmpfs can be mounted here: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    const auto unmount = qScopeGuard([&] { ::umount(mountPoint.constData()); });
    {
        QFile old(dir.filePath(file));
        QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && old.write("old") == 3);
        QFile fill(dir.filePath(QStringLiteral("fill")));
        QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (fill.write(block) == block.size()) {
        }
        // Two pages free: the document's write is taken in part, and its rest then refused.
        QVERIFY(fill.resize(fill.size() - 2 * block.size()));
    }
    QCOMPARE(renderIn(dir.path(), arguments, {}, {}), 1);
    QCOMPARE(m_err, QStringLiteral("vortella-render: cannot write %1: No space left on device\n")
                        .arg(file));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                        QDir::Name),
             (QStringList{"fill", file}));
    QFile old(dir.filePath(file));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
#endif
}

} // namespace

QTEST_GUILESS_MAIN(TestVectorCommand)
#include "test_vector_command.moc"

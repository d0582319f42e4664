// vortella-render writing vector pictures: the format by the file's ending, the size in pixels
// or on paper, and the same bytes again when the build fixes the date.

#include "print/core/vectorfile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

class TestVectorCommand : public QObject
{
    Q_OBJECT

private slots:
    void testFormatBySuffix_data();
    void testFormatBySuffix();
    void testSameBytesWithFixedDate();

private:
    int render(const QStringList &arguments, const QByteArray &sourceDate = QByteArray());
    QByteArray readAll(const QString &name) const;
    QTemporaryDir m_dir;
    QString m_err;
};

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

// With SOURCE_DATE_EPOCH a second run writes the same bytes, a PDF too.
void TestVectorCommand::testSameBytesWithFixedDate()
{
    for (const QString &name : {QStringLiteral("a.pdf"), QStringLiteral("b.pdf")})
        QCOMPARE(render({QStringLiteral("--alfa"), QStringLiteral("30"), name}, "1700000000"), 0);
    QVERIFY(!readAll(QStringLiteral("a.pdf")).isEmpty());
    QCOMPARE(readAll(QStringLiteral("a.pdf")), readAll(QStringLiteral("b.pdf")));
    QVERIFY(readAll(QStringLiteral("a.pdf")).contains("(D:20231114221320Z)"));
}

} // namespace

QTEST_GUILESS_MAIN(TestVectorCommand)
#include "test_vector_command.moc"

#include "settings/core/colorfile.h"
#include "settings/core/colortable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortella;

class TestColors : public QObject
{
    Q_OBJECT

private slots:
    void testDrawingColor_data();
    void testDrawingColor();
    void testDefaults();
    void testLoadMissingFile();
    void testLoadPartialAndBadValues();
    void testSaveFromScratch();
    void testSaveKeepsOtherLines();
    void testSaveUnwritable();

private:
    static QByteArray readAll(const QString &path);
    static void writeAll(const QString &path, const QByteArray &text);
};

QByteArray TestColors::readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void TestColors::writeAll(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

void TestColors::testDrawingColor_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<uint>("rgb");       // what the canvas paints
    QTest::addColumn<uint>("colorRef");  // red in the lowest byte
    QTest::newRow("red") << 255 << 0 << 0 << 0xffff0000u << 0x0000ffu;
    QTest::newRow("300 draws as 44") << 300 << 0 << 0 << 0xff2c0000u << 0x00002cu;
    QTest::newRow("-1 draws as 255") << 0 << -1 << 0 << 0xff00ff00u << 0x00ff00u;
    QTest::newRow("grey") << 128 << 128 << 128 << 0xff808080u << 0x808080u;
    QTest::newRow("256 draws as 0") << 0 << 0 << 256 << 0xff000000u << 0x000000u;
}

void TestColors::testDrawingColor()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(uint, rgb);
    QFETCH(uint, colorRef);
    const ColorSlot slot{r, g, b};
    QCOMPARE(uint(drawingColor(slot)), rgb);
    QCOMPARE(uint(vortella::colorRef(slot)), colorRef);
}

void TestColors::testDefaults()
{
    const ColorTable t;
    QCOMPARE(t.ColorA1, (ColorSlot{255, 0, 0}));
    QCOMPARE(t.ColorA2, (ColorSlot{0, 255, 0}));
    QCOMPARE(t.ColorA3, (ColorSlot{0, 0, 255}));
    QCOMPARE(t.ColorAxes1, (ColorSlot{0, 0, 0}));
    QCOMPARE(t.ColorArea, (ColorSlot{255, 255, 255}));
    QCOMPARE(t.ColorGrid, (ColorSlot{128, 128, 128}));
    QCOMPARE(ColorTable::slotName(ColorTable::AxesTime), QStringLiteral("ColorAxesTime"));
}

void TestColors::testLoadMissingFile()
{
    QTemporaryDir dir;
    QCOMPARE(ColorFile(dir.filePath("Vortella.ini")).load(), ColorTable{});
}

void TestColors::testLoadPartialAndBadValues()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Vortella.ini");
    writeAll(path, "[ColorA1]\nR=300\nG=abc\n\n[ColorGrid]\nR=10\nG = 20 \n"
                   "[ColorArea]\nR=-1\nB=2,5\n");
    const ColorTable t = ColorFile(path).load();
    QCOMPARE(t.ColorA1, (ColorSlot{300, 0, 0}));    // G unreadable, B missing: defaults
    QCOMPARE(t.ColorGrid, (ColorSlot{10, 20, 128}));
    QCOMPARE(t.ColorArea, (ColorSlot{-1, 255, 255}));
    QCOMPARE(t.ColorA2, (ColorSlot{0, 255, 0}));
}

void TestColors::testSaveFromScratch()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Vortella.ini");
    QVERIFY(ColorFile(path).save(ColorTable{}));
    const QByteArray text = readAll(path);
    QVERIFY(text.startsWith("[ColorA1]\nR=255\nG=0\nB=0\n"));
    QVERIFY(!text.startsWith("\xEF\xBB\xBF"));
    // Sections in slot order.
    qsizetype last = -1;
    for (int i = 0; i < ColorTable::SlotCount; ++i) {
        const qsizetype at = text.indexOf("[" + ColorTable::slotName(ColorTable::Slot(i)).toLatin1() + "]");
        QVERIFY(at > last);
        last = at;
    }
    QCOMPARE(ColorFile(path).load(), ColorTable{});
}

void TestColors::testSaveKeepsOtherLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Vortella.ini");
    writeAll(path, "; цвета программы\n[Other]\nkey=value\n[ColorA1]\nB=7\nR=1\nX=keep\n");
    ColorTable t;
    t.ColorA1 = {300, 1, 2};
    QVERIFY(ColorFile(path).save(t));
    const QByteArray text = readAll(path);
    QVERIFY(text.contains("; цвета программы\n"));
    QVERIFY(text.contains("[Other]\nkey=value\n"));
    // Existing keys replaced where they stand, the missing one added to its section.
    QVERIFY(text.contains("[ColorA1]\nB=2\nR=300\nX=keep\nG=1\n"));
    QCOMPARE(ColorFile(path).load().ColorA1, (ColorSlot{300, 1, 2}));
}

void TestColors::testSaveUnwritable()
{
    QTemporaryDir dir;
    QVERIFY(!ColorFile(dir.filePath("missing-folder/Vortella.ini")).save(ColorTable{}));
}

QTEST_GUILESS_MAIN(TestColors)
#include "test_colors.moc"

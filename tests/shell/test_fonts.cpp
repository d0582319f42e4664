// The main window's font: Tahoma where Wine's copy is installed, DejaVu where it is not, and in
// either no caption or field text cut off.

#include "formfixture.h"

#include "animation/sweepwindow.h"
#include "base/language.h"
#include "hosts/widgets/applicationsetup.h"
#include "settings/settingswindow.h"
#include "sound/soundwindow.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QtTest>

using namespace vortella;
using namespace vortella::testing;

namespace {

const QString kWineTahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");

// Whether a field shows its whole text without scrolling it: the ink of the text fits the
// room QLineEdit gives it, the style's contents rectangle less the text margins and two pixels
// each side.
bool showsWholeText(const QLineEdit *field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field)
            .marginsRemoved(field->textMargins());
    const QRect ink = QFontMetrics(field->font()).tightBoundingRect(field->text());
    return ink.right() < contents.width() - 2 * 2;
}

// The names of the visible captions and fields of the window that do not show their whole
// text, or stand out of their group or over a neighbour.
QStringList cutTexts(const QWidget *window)
{
    QStringList cut;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        const bool field = qobject_cast<const QLineEdit *>(w);
        const bool caption =
            qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w);
        // A box inside a box keeps clear of its parent's border below and at the sides, so
        // both show whole.
        if (qobject_cast<const QGroupBox *>(w) && qobject_cast<const QGroupBox *>(w->parentWidget())
            && !w->parentWidget()->rect().adjusted(2, 0, -2, -2).contains(w->geometry())) {
            cut << w->objectName();
            continue;
        }
        if (!field && !caption)
            continue;
        bool whole = field ? showsWholeText(static_cast<const QLineEdit *>(w))
                           : w->width() >= w->sizeHint().width()
                                 && w->height() >= w->fontMetrics().height();
        whole = whole && w->parentWidget()->rect().contains(w->geometry());
        const auto siblings = w->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (const QWidget *other : siblings)
            if (other != w && other->isVisible() && other->geometry().intersects(w->geometry()))
                whole = false;
        if (!whole)
            cut << w->objectName();
    }
    return cut;
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void testTahomaWhenInstalled();
    void testNothingCut_data();
    void testNothingCut();
    void testOtherWindowsNothingCut_data();
    void testOtherWindowsNothingCut();
};

void TestFonts::testTahomaWhenInstalled()
{
    if (!QFile::exists(kWineTahoma))
        QSKIP("fonts-wine is not installed");
    FormFixture f;
    for (const QWidget *w : {static_cast<QWidget *>(findEdit(*f.form, 13)),
                             static_cast<QWidget *>(findLabel(*f.form, 33)),
                             static_cast<QWidget *>(findGroupBox(*f.form, 2))}) {
        const QFontInfo shown(w->font());
        QCOMPARE(shown.family(), QStringLiteral("Tahoma"));
        QCOMPARE(shown.pointSize(), 8);
    }
}

void TestFonts::testNothingCut_data()
{
    QTest::addColumn<bool>("tahoma");
    QTest::addColumn<int>("units");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("english");

    for (bool tahoma : {true, false}) {
        const QByteArray font = tahoma ? "Tahoma" : "DejaVu";
        QTest::newRow(font + ", start-up") << tahoma << 0 << QStringList() << false;
        // The seconds of 5000 periods: "3110,487775831".
        QTest::newRow(font + ", tmax 5000 periods") << tahoma << 0 << QStringList{"14=5000"}
                                                    << false;
        QTest::newRow(font + ", other units")
            << tahoma << (Hertz | Radians | Seconds) << QStringList{"13=5000"} << false;
    }
    // The same in English, numbers with the point.
    for (bool tahoma : {true, false}) {
        const QByteArray font = tahoma ? "Tahoma" : "DejaVu";
        QTest::newRow(font + ", English, start-up") << tahoma << 0 << QStringList() << true;
        QTest::newRow(font + ", English, tmax 5000 periods")
            << tahoma << 0 << QStringList{"14=5000"} << true;
        QTest::newRow(font + ", English, other units")
            << tahoma << (Hertz | Radians | Seconds) << QStringList{"13=5000"} << true;
    }
}

void TestFonts::testNothingCut()
{
    QFETCH(bool, tahoma);
    QFETCH(int, units);
    QFETCH(QStringList, texts);
    QFETCH(bool, english);

    if (tahoma && !QFile::exists(kWineTahoma))
        QSKIP("fonts-wine is not installed");
#if defined(_WIN32)
    if (!tahoma)
        QSKIP("Windows always has its own Tahoma: no other font stands in for it");
#endif
    setProgramLanguage(english ? Language::English : Language::Russian);
    ScriptedDialogs dialogs;
    EventPump pump;
    AppOwner owner(dialogs, pump);
    // Without the fonts start-up loaded, the window falls back as on a system without Tahoma.
    if (!tahoma)
        QFontDatabase::removeAllApplicationFonts();
    owner.createWindows();
    MainWindow *form = owner.mainWindow();
    form->show();
    QCOMPARE(QFontInfo(form->font()).family() == QStringLiteral("Tahoma"), tahoma);

    findCheckBox(*form, 1)->setChecked(!(units & Hertz));
    findCheckBox(*form, 2)->setChecked(units & Radians);
    findCheckBox(*form, 3)->setChecked(!(units & Seconds));
    setTexts(form, texts);
    const QStringList cut = cutTexts(form);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

// The settings window's pages, the animation window and the sound window: English cuts no
// caption or field the Russian window does not (their own layouts let some controls touch a
// neighbour, in either language).
void TestFonts::testOtherWindowsNothingCut_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : {"settings 0", "settings 1", "settings 2", "animation", "sound"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestFonts::testOtherWindowsNothingCut()
{
    QFETCH(QString, window);
    if (!QFile::exists(kWineTahoma))
        QSKIP("fonts-wine is not installed");
    QStringList cut[2];
    for (const bool english : {false, true}) {
        setProgramLanguage(english ? Language::English : Language::Russian);
        ScriptedDialogs dialogs;
        EventPump pump;
        AppOwner owner(dialogs, pump);
        owner.createWindows();
        owner.mainWindow()->show();
        QWidget *shown = nullptr;
        if (window.startsWith(QLatin1String("settings"))) {
            findControl<QTabWidget>(*owner.settingsWindow(), QStringLiteral("PageControl1"))
                ->setCurrentIndex(window.back().digitValue());
            shown = owner.settingsWindow();
        } else if (window == QLatin1String("animation")) {
            shown = owner.sweepWindow();
        } else {
            shown = owner.soundWindow();
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        cut[english] = cutTexts(shown);
    }
    for (const QString &name : cut[true])
        QVERIFY2(cut[false].contains(name), qPrintable(name + QStringLiteral(" cut in English")));
}

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
#include "forms/controlsbyname.h"

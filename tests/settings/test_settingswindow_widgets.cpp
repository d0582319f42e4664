// The settings window through its controls: the switches and their arrangement, the close
// sequence with every message, the colour page and Vortella.ini, and the switches and colours
// as the pictures show them.

#include "shell/formfixture.h"

#include "hosts/widgets/imagecontrol.h"
#include "hosts/widgets/messageboxdialogs.h"
#include "render/depthbuffers.h"
#include "settings/core/colorchooser.h"
#include "render/drawingmode.h"
#include "settings/settingswindow.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QTimer>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <optional>

using namespace vortella;
using namespace vortella::testing;

namespace {

// The colour dialog's answers, in order: a colour, or cancel (nullopt). Records the colour it
// was opened with each time.
class ScriptedColors : public ColorChooser
{
public:
    // An exhausted script acts as a cancel, so a click the test did not plan for changes nothing
    // instead of reading an empty queue.
    std::optional<QColor> choose(const QColor &initial) override
    {
        // Recorded before the script is consulted, so cancelled and unanswered openings also count
        // in the list a test compares.
        opened.append(initial);
        if (answers.empty())
            return std::nullopt;
        // Copied out first, because pop_front() destroys the element that front() refers to.
        const std::optional<QColor> a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<std::optional<QColor>> answers;
    QList<QColor> opened;
};

// A file that cannot be opened reads as empty bytes, the same as an empty file, so tests that care
// about existence ask QFile::exists separately.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because QVERIFY leaves the function with a bare return. The QFile destructor closes
// the file on the way out, so the bytes are on disk before the program starts and reads them.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Panels are numbered in their object names: 7 finds "Panel7".
QFrame *findPanel(const QWidget &window, int n)
{
    return findControl<QFrame>(window, QStringLiteral("Panel%1").arg(n));
}
QLabel *findImage(const QWidget &window, int n)
{
    return findControl<QLabel>(window, QStringLiteral("Image%1").arg(n));
}
QTabWidget *findPages(const QWidget &window)
{
    return findControl<QTabWidget>(window, QStringLiteral("PageControl1"));
}

// The program with its settings file in a folder of its own; the settings window is opened
// from the main window's menu.
struct Settings
{
    // Declared first, so it is destroyed last: the folder is removed after the program that uses
    // it is gone. The path below is also built from it, and members are initialised in declaration
    // order.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Vortella.ini"));
    // The dialogs, the pump and the colour script stand before the owner because it works with
    // them by reference or pointer, and they have to outlive it.
    ScriptedDialogs dialogs;
    EventPump pump;
    ScriptedColors colors;
    std::unique_ptr<AppOwner> owner;
    // Belongs to the owner. start() replaces it, so a pointer to a window or control taken before
    // a restart must not be used after it.
    SettingsWindow *form = nullptr;

    // The file has to be in place before start(), which loads the colours. With nullopt there is
    // no file at all, which is a different case from an empty one.
    explicit Settings(const std::optional<QByteArray> &file = std::nullopt)
    {
        if (file)
            writeFile(path, *file);
        start();
    }

    // A second call plays a new run of the program on the same settings file. The scripted dialogs
    // are kept across it, so their recorded questions go on accumulating.
    void start()
    {
        owner = std::make_unique<AppOwner>(dialogs, pump);
        // The path comes before the windows are created, so the start-up load looks in the test's
        // own folder.
        owner->setSettingsPath(path);
        owner->createWindows();
        form = owner->settingsWindow();
        // Sends panel clicks to the script. Without it a click opens a modal colour dialog, as
        // testRealDialogs relies on, and the test would wait for a user.
        form->setColorChooser(&colors);
        owner->mainWindow()->show();
    }

    // Takes the user's route through the menu action. The window is modeless, so control comes
    // back at once with it open.
    void open() { owner->mainWindow()->findChild<QAction *>(QStringLiteral("N1"))->trigger(); }
    DrawingMode &mode() { return owner->drawingMode(); }
    ColorTable &table() { return owner->colors(); }

    // Ok on the first page; true when the window closed.
    bool close()
    {
        // The click runs the whole close sequence before it returns, so answers to its questions
        // must be queued beforehand. A refused close shows as a window that is still visible.
        findButton(*form, 7)->click();
        return !form->isVisible();
    }

    // The colour panel of a slot and the label beside it.
    QFrame *panel(ColorTable::Slot slot) const
    {
        // Indexed by the slot's enum value. The first seven slots match panels 1 to 7, but the
        // last one, Grid, is on Panel13. A new slot needs an entry here and in captionLabel, since
        // a missing entry would silently be 0.
        constexpr int panels[ColorTable::SlotCount] = {1, 2, 3, 4, 5, 6, 7, 13};
        return findPanel(*form, panels[slot]);
    }
    QLabel *captionLabel(ColorTable::Slot slot) const
    {
        // The same order as in panel(); Grid's label is Label19.
        constexpr int labels[ColorTable::SlotCount] = {1, 2, 3, 4, 5, 6, 7, 19};
        return findLabel(*form, labels[slot]);
    }

    // Pairs one answer with one click; nullopt stands for a cancelled dialog. The answer goes in
    // first because the click asks for it before returning.
    void choose(ColorTable::Slot slot, std::optional<QColor> answer)
    {
        colors.answers.push_back(answer);
        QTest::mouseClick(panel(slot), Qt::LeftButton);
    }

    // Reads the colour from the panel's palette, so the window need not be shown or painted for
    // the check.
    QColor panelColor(ColorTable::Slot slot) const
    {
        return panel(slot)->palette().color(QPalette::Window);
    }
    QString caption(ColorTable::Slot slot) const { return captionLabel(slot)->text(); }
};

// Asked when the window closes while the colours differ from what was last saved or loaded.
const QString kColorQuestion = QStringLiteral("Настройки цвета были изменены. Сохранить изменения?");
// Asked by Button1 before it replaces the colours.
const QString kDefaultsQuestion =
    QStringLiteral("Вы уверены, что хотите загрузить цвета по умолчанию?");

// Builds the text expected when a field does not hold a valid number. The typed text is quoted
// unchanged, and the lines are parted by \r, not \n. The whole-number hint is expected for Edit1
// and Edit6 but not for Edit4, although that field takes whole numbers too.
QString conversionMessage(const QString &text, bool wholeNumberHint)
{
    return QStringLiteral("Внимание! Ошибка ввода числа: ") + text
           + QStringLiteral(" Попробуйте использовать\rв качестве разделителя целой и дробной "
                            "части запятую.")
           + (wholeNumberHint ? QStringLiteral("\rВозможно, вы ввели не целое число") : QString());
}

// Pixels of the picture in exactly this colour.
int countPixels(const QImage &image, QRgb color)
{
    // The comparison covers all four channels, so the colour passed in must be opaque, as qRgb
    // makes it, and blended shades at the edge of a line are not counted.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == color;
    return n;
}

} // namespace

// Each test makes its own program and temporary folder, so the tests do not depend on their order.
// QtTest calls a function ending in _data to fill the table, then runs the test of the same name
// once per row. Q_OBJECT in a .cpp file is why the generated .moc is included at the end.
class TestSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void testWindow();
    void testMenuOpensWithArrangement();
    void testDepthArrangement_data();
    void testDepthArrangement();
    void testWidthInterlock_data();
    void testWidthInterlock();
    void testSwitchesFollowTicks();
    void testCloseSequence_data();
    void testCloseSequence();
    void testClickSelectsAll();

    void testColorLabels_data();
    void testColorLabels();
    void testNoFile();
    void testLoadedFile_data();
    void testLoadedFile();
    void testSaveKeepsOtherLines();
    void testChoiceAndQuestion();
    void testCancelAndDialogColour();
    void testDefaultsButton();
    void testDistinguishableColors();
    void testUnwritableFile();
    void testRealDialogs();

    void testSwitchDuringDrawing();
    void testPicturesShowChanges();
};

// Looks at the window as it is created, before it is opened, and so pins down the names the other
// tests find controls by.
void TestSettingsWindow::testWindow()
{
    Settings s;
    SettingsWindow *w = s.form;
    QVERIFY(!w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Vortella - Настройки"));
    QCOMPARE(w->size(), QSize(575, 408));
    // Equal limits mean the user cannot resize the window.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->font().pointSize(), 8);

    const QTabWidget *pages = findPages(*w);
    QCOMPARE(pages->objectName(), QStringLiteral("PageControl1"));
    QCOMPARE(pages->count(), 3);
    QCOMPARE(pages->tabText(0), QStringLiteral("Режим построений"));
    QCOMPARE(pages->tabText(1), QStringLiteral("Цвета"));
    QCOMPARE(pages->tabText(2), QStringLiteral("Масштаб оси времени"));
    QCOMPARE(pages->currentIndex(), 0);

    // The numbering has gaps that the loops follow: images start at 2, and the buttons and tab
    // sheets are listed by hand.
    QStringList names;
    for (int n = 1; n <= 6; ++n)
        names << QStringLiteral("CheckBox%1").arg(n) << QStringLiteral("Edit%1").arg(n);
    for (int n = 1; n <= 21; ++n)
        names << QStringLiteral("Label%1").arg(n);
    for (int n = 1; n <= 4; ++n)
        names << QStringLiteral("GroupBox%1").arg(n);
    for (int n = 1; n <= 13; ++n)
        names << QStringLiteral("Panel%1").arg(n);
    for (int n = 2; n <= 6; ++n)
        names << QStringLiteral("Image%1").arg(n);
    names << "Button1" << "Button2" << "Button7" << "Button8" << "TabSheet1" << "TabSheet2"
          << "TabSheet4";
    // Looked up as plain QWidget, so one loop serves all the kinds of control, and a failure
    // prints the missing name.
    for (const QString &name : names)
        QVERIFY2(w->findChild<QWidget *>(name), qPrintable(name));

    // The check boxes carry no caption; their labels do.
    for (int n = 1; n <= 6; ++n)
        QVERIFY(findCheckBox(*w, n)->text().isEmpty());
    QCOMPARE(findLabel(*w, 8)->text(),
             QStringLiteral("учитывать взаимное расположение точек по \"глубине\""));
    QCOMPARE(findGroupBox(*w, 1)->title(), QStringLiteral("Укажите коэффициенты масштабирования:"));
    QVERIFY(findGroupBox(*w, 2)->title().isEmpty());

    // Illustrations at their sizes, each with its picture.
    const QList<std::pair<int, QSize>> images = {
        {2, {296, 111}}, {3, {296, 111}}, {4, {201, 201}}, {5, {547, 219}}, {6, {547, 219}}};
    // Control and pixmap must have the same size, so the picture is shown unscaled. The null check
    // comes first so that a missing picture is reported by its number.
    for (const auto &[n, size] : images) {
        QCOMPARE(findImage(*w, n)->size(), size);
        QVERIFY2(!findImage(*w, n)->pixmap().isNull(), qPrintable(QString::number(n)));
        QCOMPARE(findImage(*w, n)->pixmap().size(), size);
    }
    // These are the eight panels that Settings::panel maps the colour slots to.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 13})
        QCOMPARE(findPanel(*w, n)->size(), QSize(20, 20));

    // Created with the start-up values.
    const DrawingMode &m = s.mode();
    // These are the values the drawing code reads; the texts compared below are the same values as
    // the user sees them.
    QCOMPARE(m.lineWidth, 1);
    QCOMPARE(m.dotDiameter, 3);
    QCOMPARE(m.dimTimeCoef, 3.0f);
    QCOMPARE(m.ortTimeCoef, 4.0f);
    QCOMPARE(m.stepDelay, 0);
    QCOMPARE(m.afterglowTime, 0.75);
    // The fields do not follow the order of the values above: Edit1 is lineWidth, Edit2
    // dimTimeCoef, Edit3 ortTimeCoef, Edit4 stepDelay, Edit5 afterglowTime and Edit6 dotDiameter.
    // The decimal separator is a comma.
    const QStringList texts = {"1", "3", "4", "0", "0,75", "3"};
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(findEdit(*w, n)->text(), texts[n - 1]);
}

void TestSettingsWindow::testMenuOpensWithArrangement()
{
    Settings s;
    s.open();
    QVERIFY(s.form->isVisible());
    QVERIFY(!s.form->isModal());
    // The thicker-line options only with depth ordering.
    for (const char *name : {"CheckBox2", "Label9", "Label16", "Label18", "CheckBox5"})
        QVERIFY2(s.form->findChild<QWidget *>(name)->isHidden(), name);
    // CheckBox2 is disabled as well as hidden, so a programmatic click() on it has no effect until
    // depth ordering is on.
    QVERIFY(!findCheckBox(*s.form, 2)->isEnabled());
    QVERIFY(!findEdit(*s.form, 1)->isHidden());

    // The main window stays usable beside it; a second menu choice brings it forward.
    QVERIFY(s.owner->mainWindow()->isEnabled());
    // Chosen while the window is already open, the menu item must leave it open and not act as a
    // toggle.
    s.open();
    QVERIFY(s.form->isVisible());
    QVERIFY(s.close());
    // Closing only hides the window: the same object is opened again, so s.form stays valid.
    s.open();
    QVERIFY(s.form->isVisible());
}

// The two rows are not exact mirrors. With depth ordering off, CheckBox5 is only required to be
// hidden and nothing is said about its enabled state. With it on, Edit1 is both hidden and
// disabled, while CheckBox3 and Edit4 are just disabled.
void TestSettingsWindow::testDepthArrangement_data()
{
    QTest::addColumn<bool>("depth");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    QTest::newRow("plain") << false << QStringList{"Label10", "Edit1"}
                           << QStringList{"Label18", "CheckBox2", "Label9", "CheckBox5", "Label16"}
                           << QStringList{"Label10", "Edit1", "CheckBox3", "Label13", "Label15",
                                          "Edit4"}
                           << QStringList{"CheckBox2", "Label9"};
    QTest::newRow("depth") << true
                           << QStringList{"Label18", "CheckBox2", "Label9", "CheckBox5", "Label16"}
                           << QStringList{"Label10", "Edit1"}
                           << QStringList{"CheckBox2", "Label9", "CheckBox5"}
                           << QStringList{"Label10", "Edit1", "CheckBox3", "Label13", "Label15",
                                          "Edit4"};
}

// Checks the arrangement after clicks on CheckBox1, then flips it through setDepthOrdered, so each
// row covers both directions.
void TestSettingsWindow::testDepthArrangement()
{
    QFETCH(bool, depth);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);

    Settings s;
    s.open();
    // Ticks survive the arrangement both ways.
    findCheckBox(*s.form, 3)->click();
    // CheckBox3 had to be ticked before this click, since depth ordering disables it and click()
    // does nothing on a disabled button.
    findCheckBox(*s.form, 1)->click();
    // The plain row turns depth ordering on and off again, so it tests the way back and not merely
    // the state the window opens in.
    if (!depth)
        findCheckBox(*s.form, 1)->click();
    QCOMPARE(s.mode().depthOrdered, depth);
    QVERIFY(findCheckBox(*s.form, 3)->isChecked());
    // The switch stays set in the drawing mode even in the depth row, where its box is disabled.
    QVERIFY(s.mode().stepwise);

    auto find = [&](const QString &name) { return s.form->findChild<QWidget *>(name); };
    // isHidden() tells whether the control itself was hidden, whatever the state of its parents,
    // which isVisible() would mix in.
    for (const QString &name : shown)
        QVERIFY2(!find(name)->isHidden(), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(find(name)->isHidden(), qPrintable(name));
    for (const QString &name : enabled)
        QVERIFY2(find(name)->isEnabled(), qPrintable(name));
    for (const QString &name : disabled)
        QVERIFY2(!find(name)->isEnabled(), qPrintable(name));

    // The sweep sets the switch from outside: the same as a click.
    s.form->setDepthOrdered(!depth);
    QCOMPARE(findCheckBox(*s.form, 1)->isChecked(), !depth);
    QCOMPARE(s.mode().depthOrdered, !depth);
    // Here the state is the opposite of the row's: in the plain row depth is false, the call
    // turned ordering on, so Edit1 is hidden (!depth is true) and Edit4 is disabled (depth is
    // false).
    QCOMPARE(find("Edit1")->isHidden(), !depth);
    QCOMPARE(find("Edit4")->isEnabled(), depth);
}

// The numbers 2 and 5 are check boxes; 9 and 16 are the labels beside them, in that order. Ticking
// one width clears the other, so the last tick wins, and clearing both is allowed, but both set at
// once is not.
void TestSettingsWindow::testWidthInterlock_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<bool>("doubleWidth");
    QTest::addColumn<bool>("tripleWidth");
    QTest::newRow("вдвое") << QList<int>{2} << true << false;
    QTest::newRow("втрое") << QList<int>{5} << false << true;
    QTest::newRow("вдвое then втрое") << QList<int>{2, 5} << false << true;
    QTest::newRow("втрое then вдвое") << QList<int>{5, 2} << true << false;
    QTest::newRow("вдвое cleared") << QList<int>{2, 2} << false << false;
    QTest::newRow("втрое cleared") << QList<int>{5, 5} << false << false;
    // A click on the label ticks its box, as a caption would.
    QTest::newRow("label втрое then label вдвое") << QList<int>{16, 9} << true << false;
}

// Compares the boxes and the drawing mode separately, because the interlock has to clear the other
// option in both places.
void TestSettingsWindow::testWidthInterlock()
{
    QFETCH(QList<int>, clicks);
    QFETCH(bool, doubleWidth);
    QFETCH(bool, tripleWidth);
    Settings s;
    s.open();
    // Depth ordering comes first: without it the two width boxes are hidden and CheckBox2 ignores
    // clicks.
    findCheckBox(*s.form, 1)->click();
    for (int n : clicks) {
        if (n == 2 || n == 5)
            findCheckBox(*s.form, n)->click();
        else
            QTest::mouseClick(findLabel(*s.form, n), Qt::LeftButton);
    }
    QCOMPARE(findCheckBox(*s.form, 2)->isChecked(), doubleWidth);
    QCOMPARE(findCheckBox(*s.form, 5)->isChecked(), tripleWidth);
    QCOMPARE(s.mode().doubleWidth, doubleWidth);
    QCOMPARE(s.mode().tripleWidth, tripleWidth);
}

// Shows the two ways a setting takes effect: a tick reaches the drawing mode at once, a typed
// number when the window closes.
void TestSettingsWindow::testSwitchesFollowTicks()
{
    Settings s;
    s.open();
    // Pairs each check box number with the DrawingMode member it drives, so one loop can read the
    // right field through the pointer to member.
    const QList<std::pair<int, bool DrawingMode::*>> switches = {
        {1, &DrawingMode::depthOrdered}, {2, &DrawingMode::doubleWidth},
        {3, &DrawingMode::stepwise},     {4, &DrawingMode::oscilloscope},
        {5, &DrawingMode::tripleWidth},  {6, &DrawingMode::showGrid}};
    for (const auto &[n, field] : switches) {
        // setChecked() works on a disabled box, which click() would not; CheckBox2 is disabled
        // here because depth ordering was cleared one step earlier. Clearing each box before the
        // next also keeps the interlock of 2 and 5 out of the way.
        findCheckBox(*s.form, n)->setChecked(true);
        QVERIFY2(s.mode().*field, qPrintable(QString::number(n)));
        findCheckBox(*s.form, n)->setChecked(false);
        QVERIFY2(!(s.mode().*field), qPrintable(QString::number(n)));
    }
    // A number typed while the window is open changes nothing until it closes.
    findCheckBox(*s.form, 4)->setChecked(true);
    // The text is valid, so if the value below is still 0.75, that is down to the window not
    // having closed yet.
    findEdit(*s.form, 5)->setText(QStringLiteral("2"));
    QVERIFY(s.mode().oscilloscope);
    QCOMPARE(s.mode().afterglowTime, 0.75);
    QVERIFY(s.close());
    QCOMPARE(s.mode().afterglowTime, 2.0);
}

// Each text is "field=value": "2=0,1" types 0,1 into Edit2. Fields not named keep their start-up
// text. The mixed rows fix the order of the checks: Edit1 and Edit6 come before Edit2, and Edit3
// and Edit5 after it.
void TestSettingsWindow::testCloseSequence_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("depth");
    QTest::addColumn<QString>("message");   // empty: the close passes
    QTest::addColumn<int>("focused");
    // lineWidth, dotDiameter, dimTimeCoef, ortTimeCoef, stepDelay, afterglowTime after the close
    QTest::addColumn<QList<double>>("values");

    const QString thickness =
        QStringLiteral("Внимание! Толщина линии должна находиться в пределах: от 1 до 50!");
    const QString coefficient =
        QStringLiteral("Внимание! Значение должно находиться в пределах: от 0.1 до 50!");
    const QString delay = QStringLiteral(
        "Внимание! Значение должно быть целым числом и находиться в пределах: от 0 до 100!");
    const QString afterglow = QStringLiteral(
        "Внимание! Значение времени \"послесвечения\" должно находиться в пределах (0;10]!");
    // In the order of the values column, not of the field numbers: the second entry, dotDiameter,
    // is typed in Edit6.
    const QList<double> start = {1, 3, 3, 4, 0, 0.75};

    QTest::newRow("defaults") << QStringList{} << false << QString() << 0 << start;
    // The limits themselves are accepted: 0,1 and 50 pass here, while 0,09 and 50,01 are refused
    // below.
    QTest::newRow("Edit2 0,1") << QStringList{"2=0,1"} << false << QString() << 0
                               << QList<double>{1, 3, 0.1, 4, 0, 0.75};
    QTest::newRow("Edit2 50") << QStringList{"2=50", "3=0,1"} << false << QString() << 0
                              << QList<double>{1, 3, 50, 0.1, 0, 0.75};
    QTest::newRow("Edit2 0,09") << QStringList{"2=0,09"} << false << coefficient << 2 << start;
    QTest::newRow("Edit2 50,01") << QStringList{"2=50,01"} << false << coefficient << 2 << start;
    QTest::newRow("Edit3 empty") << QStringList{"3="} << false
                                 << QStringLiteral(
                                        "Внимание! Необходимо указать коэффициент масштабирования!")
                                 << 3 << start;
    // For the afterglow time the lower limit is excluded and the upper one included, so 0 is
    // refused and 10 passes.
    QTest::newRow("Edit5 0") << QStringList{"5=0"} << false << afterglow << 5 << start;
    QTest::newRow("Edit5 10") << QStringList{"5=10"} << false << QString() << 0
                              << QList<double>{1, 3, 3, 4, 0, 10};
    QTest::newRow("Edit5 0,5") << QStringList{"5=0,5"} << false << QString() << 0
                               << QList<double>{1, 3, 3, 4, 0, 0.5};
    // A point is not taken as the decimal separator, so this fails as a number before its range is
    // looked at; 0,5 passes in the row above.
    QTest::newRow("Edit5 0.5") << QStringList{"5=0.5"} << false
                               << conversionMessage(QStringLiteral("0.5"), false) << 5 << start;
    QTest::newRow("Edit4 101") << QStringList{"4=101"} << false << delay << 4 << start;
    QTest::newRow("Edit4 -1") << QStringList{"4=-1"} << false << delay << 4 << start;
    // The same text gives different messages by field: Edit4 leaves out the whole-number hint that
    // Edit1 adds in the next row.
    QTest::newRow("Edit4 1,5") << QStringList{"4=1,5"} << false
                               << conversionMessage(QStringLiteral("1,5"), false) << 4 << start;
    QTest::newRow("Edit1 1,5") << QStringList{"1=1,5"} << false
                               << conversionMessage(QStringLiteral("1,5"), true) << 1 << start;
    QTest::newRow("Edit1 51") << QStringList{"1=51"} << false << thickness << 1 << start;
    QTest::newRow("Edit1 empty") << QStringList{"1="} << false
                                 << QStringLiteral("Внимание! Необходимо указать толщину линий!")
                                 << 1 << start;
    // Blanks around a number are accepted, and the field still holds them after the close.
    QTest::newRow("Edit1 ' 7 '") << QStringList{"1= 7 "} << false << QString() << 0
                                 << QList<double>{7, 3, 3, 4, 0, 0.75};
    // With depth ordering on, Edit1 is out of use, so its text is not checked and lineWidth keeps
    // 1. Edit6 is still read: its 9 becomes dotDiameter.
    QTest::newRow("depth ignores a bad Edit1") << QStringList{"1=abc", "6=9"} << true << QString()
                                               << 0 << QList<double>{1, 9, 3, 4, 0, 0.75};
    QTest::newRow("depth ignores an empty Edit1") << QStringList{"1="} << true << QString() << 0
                                                  << start;
    // Values checked before the refusal are in force; the refused one and the later ones not.
    QTest::newRow("passed values kept") << QStringList{"1=7", "6=5", "2=0,09", "3=8", "5=2"}
                                        << false << coefficient << 2
                                        << QList<double>{7, 5, 3, 4, 0, 0.75};
    QTest::newRow("only the first refusal") << QStringList{"6=x", "2=y"} << false
                                            << conversionMessage(QStringLiteral("x"), true) << 6
                                            << start;
    // Edit6 shares its message with an empty Edit1, so the focused field is what tells the two
    // cases apart.
    QTest::newRow("empty Edit6") << QStringList{"6="} << false
                                 << QStringLiteral("Внимание! Необходимо указать толщину линий!")
                                 << 6 << start;
    QTest::newRow("empty Edit4") << QStringList{"4="} << false
                                 << QStringLiteral(
                                        "Внимание! Необходимо указать время задержки при рисовании!")
                                 << 4 << start;
    QTest::newRow("empty Edit5") << QStringList{"5="} << false
                                 << QStringLiteral(
                                        "Внимание! Необходимо время \"послесвечения люминофора\"!")
                                 << 5 << start;
}

// Follows one attempt to close from the typed texts to the drawing mode, the messages, the focus
// and the page in front.
void TestSettingsWindow::testCloseSequence()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, depth);
    QFETCH(QString, message);
    QFETCH(int, focused);
    QFETCH(QList<double>, values);

    Settings s;
    s.open();
    if (depth)
        findCheckBox(*s.form, 1)->click();
    // A changed colour, so a close that gets to its end asks about it.
    s.choose(ColorTable::Area, QColor(1, 2, 3));
    // For "2=0,1" the sign is at index 1, which gives field 2 and text "0,1". For "3=" the rest is
    // empty, so the field is cleared.
    for (const QString &entry : texts) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        findEdit(*s.form, entry.left(eq).toInt())->setText(entry.mid(eq + 1));
    }
    // Starts from the colour page, so a refusal has to switch pages by itself to bring its field
    // into view.
    findPages(*s.form)->setCurrentIndex(1);

    const bool closed = s.close();
    const DrawingMode &m = s.mode();
    // The row holds doubles, while QCOMPARE needs both sides of one type; the casts also round 0.1
    // to the same float as the stored coefficient.
    QCOMPARE(m.lineWidth, static_cast<int>(values[0]));
    QCOMPARE(m.dotDiameter, static_cast<int>(values[1]));
    QCOMPARE(m.dimTimeCoef, static_cast<float>(values[2]));
    QCOMPARE(m.ortTimeCoef, static_cast<float>(values[3]));
    QCOMPARE(m.stepDelay, static_cast<int>(values[4]));
    QCOMPARE(m.afterglowTime, values[5]);

    if (message.isEmpty()) {
        QVERIFY(closed);
        QVERIFY(s.dialogs.messages().isEmpty());
        // One question shows that the close got past all the number checks. In the refused case
        // the empty list shows that it stopped before the colours.
        QCOMPARE(s.dialogs.questions(), QStringList{kColorQuestion});
    } else {
        QVERIFY(!closed);
        QCOMPARE(s.dialogs.messages(), QStringList{message});
        QVERIFY(s.dialogs.questions().isEmpty());
        // The refused field has the focus, on its page brought to the front.
        QCOMPARE(s.form->focusWidget(), findEdit(*s.form, focused));
        // Asks for the page that contains the field, so the test does not depend on which fields
        // are on which page.
        QVERIFY(findPages(*s.form)->currentWidget()->isAncestorOf(findEdit(*s.form, focused)));
    }
    // The typed text stays as typed.
    for (const QString &entry : texts) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        QCOMPARE(findEdit(*s.form, entry.left(eq).toInt())->text(), entry.mid(eq + 1));
    }
}

// The selection is cleared before each click, so what is selected afterwards comes from the click.
// The start-up texts are not empty, so the comparison cannot pass on two empty strings.
void TestSettingsWindow::testClickSelectsAll()
{
    Settings s;
    s.open();
    for (int n : {1, 2, 3, 4, 5, 6}) {
        QLineEdit *e = findEdit(*s.form, n);
        e->deselect();
        QTest::mouseClick(e, Qt::LeftButton);
        QCOMPARE(e->selectedText(), e->text());
    }
}

// Colour page ------------------------------------------------------------------------------

void TestSettingsWindow::testColorLabels_data()
{
    // Three operations write the captions, and each has its own spelling. They differ in whether
    // the letter a is Latin or Cyrillic, and in two or three spaces before the bracket. The rows
    // hold these differences exactly, so tidying one caption to match another breaks a row.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("caption");

    // Latin a is written \u0061, Cyrillic а \u0430.
    const QString lat = QStringLiteral("\u0061"), cyr = QStringLiteral("\u0430");
    const QString A1 = QStringLiteral("Цвет графика ");
    const QString axes1 = QStringLiteral("Оси \"ближней\" системы координат");
    const QString axes2 = QStringLiteral("Оси \"дальней\" системы координат");
    const QString time = QStringLiteral("Ось времени");
    const QString area = QStringLiteral("Цвет рабочей области");
    const QString grid = QStringLiteral("Сетка \"экрана осциллографа\"");
    // The opening bracket is part of these two pieces, so three + c gives "   (7, 8, 9)".
    const QString three = QStringLiteral("   ("), two = QStringLiteral("  (");
    const QString c = QStringLiteral("7, 8, 9)");

    // The slot is passed as an int, which QtTest can store without the enum being registered, and
    // its number also makes the row name unique, as in "choice 0".
    auto row = [](const char *op, ColorTable::Slot slot, const QString &caption) {
        QTest::addRow("%s %d", op, int(slot)) << QString::fromLatin1(op) << int(slot) << caption;
    };
    // After a choice the sum curve mixes the alphabets, Latin in a1 and Cyrillic in a2, and Grid
    // alone has two spaces.
    row("choice", ColorTable::A1, A1 + cyr + "1(t)" + three + c);
    row("choice", ColorTable::A2, A1 + cyr + "2(t)" + three + c);
    row("choice", ColorTable::A3, A1 + lat + "1(t) + " + cyr + "2(t)" + three + c);
    row("choice", ColorTable::Axes1, axes1 + three + c);
    row("choice", ColorTable::Axes2, axes2 + three + c);
    row("choice", ColorTable::AxesTime, time + three + c);
    row("choice", ColorTable::Area, area + three + c);
    row("choice", ColorTable::Grid, grid + two + c);

    // No file is written for these rows, so they show the captions as start-up leaves them, with
    // the default colours.
    row("load", ColorTable::A1, A1 + lat + "1(t)" + two + "255, 0, 0)");
    row("load", ColorTable::A2, A1 + lat + "2(t)" + two + "0, 255, 0)");
    row("load", ColorTable::A3, A1 + lat + "1(t) + " + lat + "2(t)" + two + "0, 0, 255)");
    row("load", ColorTable::Axes1, axes1 + three + "0, 0, 0)");
    row("load", ColorTable::Axes2, axes2 + three + "0, 0, 0)");
    row("load", ColorTable::AxesTime, time + three + "0, 0, 0)");
    row("load", ColorTable::Area, area + three + "255, 255, 255)");
    row("load", ColorTable::Grid, grid + two + "128, 128, 128)");

    // Here all the captions have two spaces, and the sum curve mixes the letters the other way
    // round from a choice.
    row("defaults", ColorTable::A1, A1 + cyr + "1(t)" + two + "255, 0, 0)");
    row("defaults", ColorTable::A2, A1 + cyr + "2(t)" + two + "0, 255, 0)");
    row("defaults", ColorTable::A3, A1 + cyr + "1(t) + " + lat + "2(t)" + two + "0, 0, 255)");
    row("defaults", ColorTable::Axes1, axes1 + two + "0, 0, 0)");
    row("defaults", ColorTable::Axes2, axes2 + two + "0, 0, 0)");
    row("defaults", ColorTable::AxesTime, time + two + "0, 0, 0)");
    row("defaults", ColorTable::Area, area + two + "255, 255, 255)");
    row("defaults", ColorTable::Grid, grid + two + "128, 128, 128)");
}

void TestSettingsWindow::testColorLabels()
{
    QFETCH(QString, operation);
    QFETCH(int, slot);
    QFETCH(QString, caption);
    Settings s;
    s.open();
    const auto sl = static_cast<ColorTable::Slot>(slot);
    // There is no branch for "load": the start-up done by Settings has already written that
    // caption.
    if (operation == "choice") {
        s.choose(sl, QColor(7, 8, 9));
    } else if (operation == "defaults") {
        // Chosen first so that the caption differs from the default, and the button has to rewrite
        // it.
        s.choose(sl, QColor(7, 8, 9));
        s.dialogs.queueAnswer(true);
        findButton(*s.form, 1)->click();
    }
    QCOMPARE(s.caption(sl), caption);
    QCOMPARE(s.caption(sl).toUtf8(), caption.toUtf8());
}

// Running without a settings file is a normal case: the default colours count as saved, closing
// asks nothing, and no file is created.
void TestSettingsWindow::testNoFile()
{
    Settings s;
    s.open();
    // In the order of ColorTable::Slot, since the loop uses the index as the slot.
    const QList<QColor> expected = {Qt::red,   Qt::green, Qt::blue,  Qt::black,
                                    Qt::black, Qt::black, Qt::white, QColor(128, 128, 128)};
    for (int i = 0; i < ColorTable::SlotCount; ++i)
        QCOMPARE(s.panelColor(static_cast<ColorTable::Slot>(i)), expected[i]);
    QCOMPARE(s.caption(ColorTable::A1), QStringLiteral("Цвет графика a1(t)  (255, 0, 0)"));
    QVERIFY(s.form->colorsSaved());
    QVERIFY(s.close());
    QVERIFY(s.dialogs.questions().isEmpty());
    QVERIFY(!QFile::exists(s.path));
}

// The components are held as read, while the panel shows their low byte: 300 gives 300 - 256 = 44
// and -1 gives 255. A key that is missing, not a number or too large for an int leaves that one
// component at its default.
void TestSettingsWindow::testLoadedFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QList<int>>("components");
    QTest::addColumn<QColor>("panel");
    QTest::addColumn<QString>("caption");

    QTest::newRow("R=300") << QByteArray("[ColorA1]\nR=300\nG=0\nB=0\n") << int(ColorTable::A1)
                           << QList<int>{300, 0, 0} << QColor(44, 0, 0)
                           << QStringLiteral("Цвет графика a1(t)  (300, 0, 0)");
    QTest::newRow("no B in ColorGrid")
        << QByteArray("[ColorGrid]\nR=10\nG=20\n") << int(ColorTable::Grid)
        << QList<int>{10, 20, 128} << QColor(10, 20, 128)
        << QStringLiteral("Сетка \"экрана осциллографа\"  (10, 20, 128)");
    QTest::newRow("-1 and not numbers")
        << QByteArray("[ColorArea]\nR=-1\nG=abc\nB=99999999999999999999\n") << int(ColorTable::Area)
        << QList<int>{-1, 255, 255} << QColor(255, 255, 255)
        << QStringLiteral("Цвет рабочей области   (-1, 255, 255)");
    // 37 is odd, so each run of 256 bytes contains every byte value once, zeros and line ends
    // included. The loader must get through this and keep the defaults.
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i * 37 + 11);
    QTest::newRow("binary") << binary << int(ColorTable::A2) << QList<int>{0, 255, 0}
                            << QColor(Qt::green)
                            << QStringLiteral("Цвет графика a2(t)  (0, 255, 0)");
}

// Checks the loaded table, panel and caption, then saves without any change and looks for the same
// numbers in the file.
void TestSettingsWindow::testLoadedFile()
{
    QFETCH(QByteArray, file);
    QFETCH(int, slot);
    QFETCH(QList<int>, components);
    QFETCH(QColor, panel);
    QFETCH(QString, caption);
    Settings s(file);
    const auto sl = static_cast<ColorTable::Slot>(slot);
    const ColorSlot &c = s.table().slot(sl);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QList<int>{c.R, c.G, c.B}), components);
    QCOMPARE(s.panelColor(sl), panel);
    QCOMPARE(s.caption(sl), caption);
    QVERIFY(s.form->colorsSaved());

    // The components go back as they are held.
    s.open();
    // Button2 writes even though nothing is marked as changed, so 300 and -1 must come back as
    // they were and not cut down to a byte.
    findButton(*s.form, 2)->click();
    QVERIFY(s.dialogs.messages().isEmpty());
    const QByteArray section = "[" + ColorTable::slotName(sl).toLatin1() + "]";
    const QByteArray saved = readFile(s.path);
    const qsizetype at = saved.indexOf(section);
    QVERIFY(at >= 0);
    // Starts at the slot's heading, so the same keys in earlier sections cannot match.
    const QByteArray tail = saved.mid(at);
    // The line end is part of what is searched for, so a saved R=300 would not pass for R=30.
    for (const auto &[key, value] : {std::pair{"R=", components[0]}, std::pair{"G=", components[1]},
                                     std::pair{"B=", components[2]}})
        QVERIFY(tail.contains(QByteArray(key) + QByteArray::number(value) + '\n'));
}

void TestSettingsWindow::testSaveKeepsOtherLines()
{
    // Covers the cases a save has to respect: comments, a foreign section, a foreign key inside a
    // colour section, and a colour section with two of its components missing.
    const QByteArray before = "; Vortella colours\n"
                              "[Other]\nname=value ; kept\n\n"
                              "[ColorA1]\n; red curve\nR=1\nX=keep\n"
                              "[Tail]\nz=1\n";
    Settings s(before);
    s.open();
    s.choose(ColorTable::A1, QColor(9, 8, 7));
    findButton(*s.form, 2)->click();
    QVERIFY(s.dialogs.messages().isEmpty());
    QVERIFY(s.form->colorsSaved());

    // Every other line stands byte for byte where it was: the value is replaced in place, the
    // section's missing keys follow its last key, the missing sections come after the rest.
    const QByteArray after = readFile(s.path);
    // R changes from 1 to 9 where it stands, and G and B go in after X, before the next heading.
    const QByteArray kept = "; Vortella colours\n"
                            "[Other]\nname=value ; kept\n\n"
                            "[ColorA1]\n; red curve\nR=9\nX=keep\nG=8\nB=7\n"
                            "[Tail]\nz=1\n";
    QVERIFY2(after.startsWith(kept), after.constData());
    QVERIFY(after.mid(kept.size()).startsWith("\n[ColorA2]\n"));
    // A second program in its own folder reads the saved bytes back, which also covers the
    // sections that were added: Grid returns as its default 128, 128, 128.
    Settings again(after);
    QCOMPARE(again.table().colorA1, (ColorSlot{9, 8, 7}));
    QCOMPARE(again.table().colorGrid, (ColorSlot{128, 128, 128}));
}

// Follows the saved flag through the ways it can change. The list of questions keeps growing
// through the test, so its size tells whether the latest close asked again.
void TestSettingsWindow::testChoiceAndQuestion()
{
    Settings s;
    s.open();
    s.choose(ColorTable::Area, QColor(10, 20, 30));
    QVERIFY(!s.form->colorsSaved());
    QCOMPARE(s.panelColor(ColorTable::Area), QColor(10, 20, 30));
    // The choice is in the shared colour table at once, before anything is saved.
    QCOMPARE(s.table().colorArea, (ColorSlot{10, 20, 30}));

    // No: nothing written, the colours stay in force, and the next close asks again.
    s.dialogs.queueAnswer(false);
    QVERIFY(s.close());
    QCOMPARE(s.dialogs.questions(), QStringList{kColorQuestion});
    QVERIFY(!QFile::exists(s.path));
    QCOMPARE(s.table().colorArea, (ColorSlot{10, 20, 30}));
    s.open();
    s.dialogs.queueAnswer(false);
    QVERIFY(s.close());
    QCOMPARE(s.dialogs.questions().size(), 2);

    // "Сохранить цвета" writes; the next close asks nothing.
    s.open();
    findButton(*s.form, 2)->click();
    QVERIFY(s.form->colorsSaved());
    // The save button is not greyed out once there is nothing left to save.
    QVERIFY(findButton(*s.form, 2)->isEnabled());
    QVERIFY(QFile::exists(s.path));
    QVERIFY(s.close());
    QCOMPARE(s.dialogs.questions().size(), 2);

    // Yes at the close saves, and a new run loads what was saved.
    s.open();
    s.choose(ColorTable::A3, QColor(1, 2, 3));
    s.dialogs.queueAnswer(true);
    QVERIFY(s.close());
    QVERIFY(s.form->colorsSaved());
    // From here s.form and s.table() belong to the new run, so the colours below can only have
    // come from the file. The area colour is there too, from the earlier save.
    s.start();
    QCOMPARE(s.table().colorA3, (ColorSlot{1, 2, 3}));
    QCOMPARE(s.table().colorArea, (ColorSlot{10, 20, 30}));
    QCOMPARE(s.caption(ColorTable::A3),
             QStringLiteral("Цвет графика a1(t) + a2(t)  (1, 2, 3)"));
}

void TestSettingsWindow::testCancelAndDialogColour()
{
    Settings s;
    s.open();
    // Kept as loaded. A choice would spell the caption with other letters and spacing, so an
    // unchanged text shows that a cancel does not rewrite it.
    const QString caption = s.caption(ColorTable::A1);
    s.choose(ColorTable::A1, std::nullopt);
    QVERIFY(s.form->colorsSaved());
    QCOMPARE(s.caption(ColorTable::A1), caption);
    QCOMPARE(s.panelColor(ColorTable::A1), QColor(Qt::red));
    QCOMPARE(s.table().colorA1, (ColorSlot{255, 0, 0}));

    // The dialog opens with the colour last chosen in it, not the slot's; black the first time.
    s.choose(ColorTable::A2, QColor(5, 6, 7));
    s.choose(ColorTable::Grid, std::nullopt);
    s.choose(ColorTable::A1, QColor(1, 1, 1));
    // One entry per click: A1 and A2 open black, since the first was cancelled; the grid opens
    // with A2's 5, 6, 7; and A1 opens with it again, because cancelling the grid did not disturb
    // the remembered colour.
    QCOMPARE(s.colors.opened,
             (QList<QColor>{Qt::black, Qt::black, QColor(5, 6, 7), QColor(5, 6, 7)}));
    QCOMPARE(s.table().colorGrid, (ColorSlot{128, 128, 128}));
}

// The defaults replace the colours in memory after a Yes, and the file keeps the old ones until a
// save.
void TestSettingsWindow::testDefaultsButton()
{
    // The colour differs from the default, so the No and the Yes give different results.
    const QByteArray file = "[ColorA1]\nR=1\nG=2\nB=3\n";
    Settings s(file);
    s.open();
    s.dialogs.queueAnswer(false);
    findButton(*s.form, 1)->click();
    QCOMPARE(s.dialogs.questions(), QStringList{kDefaultsQuestion});
    QCOMPARE(s.table().colorA1, (ColorSlot{1, 2, 3}));
    QVERIFY(s.form->colorsSaved());

    s.dialogs.queueAnswer(true);
    findButton(*s.form, 1)->click();
    QCOMPARE(s.table().colorA1, (ColorSlot{255, 0, 0}));
    QCOMPARE(s.panelColor(ColorTable::A1), QColor(Qt::red));
    // The caption has the Cyrillic letter that the defaults button writes, not the Latin one from
    // loading.
    QCOMPARE(s.caption(ColorTable::A1), QStringLiteral("Цвет графика \u04301(t)  (255, 0, 0)"));
    QVERIFY(!s.form->colorsSaved());
    QCOMPARE(readFile(s.path), file);
}

// The second scheme: asked like the defaults, kept in the settings file by a save, loaded by the
// next run; the defaults button brings the specified colours back.
void TestSettingsWindow::testDistinguishableColors()
{
    const QString question =
        QStringLiteral("Вы уверены, что хотите загрузить цвета, различимые при дальтонизме?");
    Settings s;
    s.open();
    auto *button = findControl<QPushButton>(*s.form, QStringLiteral("distinguishableColorsButton"));
    s.dialogs.queueAnswer(false);
    button->click();
    QCOMPARE(s.dialogs.questions(), QStringList{question});
    // A value-initialised ColorTable holds the start-up colours, so one comparison covers all the
    // slots.
    QCOMPARE(s.table(), ColorTable{});
    QVERIFY(s.form->colorsSaved());

    s.dialogs.queueAnswer(true);
    button->click();
    const ColorTable scheme = ColorTable::distinguishable();
    QCOMPARE(s.table(), scheme);
    QVERIFY(!s.form->colorsSaved());
    // drawingColor turns the stored components into the colour that is painted, so the panel is
    // checked against the same conversion.
    QCOMPARE(s.panelColor(ColorTable::A2), QColor::fromRgb(drawingColor(scheme.colorA2)));
    QCOMPARE(s.caption(ColorTable::A1), QStringLiteral("Цвет графика \u04301(t)  (%1, %2, %3)")
                                            .arg(scheme.colorA1.R)
                                            .arg(scheme.colorA1.G)
                                            .arg(scheme.colorA1.B));
    // Saved before closing, so the close has nothing to ask and no answer is queued for it.
    findButton(*s.form, 2)->click();
    QVERIFY(s.close());

    s.start();
    QCOMPARE(s.table(), scheme);
    s.open();
    s.dialogs.queueAnswer(true);
    findButton(*s.form, 1)->click();
    QCOMPARE(s.table(), ColorTable{});
}

void TestSettingsWindow::testUnwritableFile()
{
    // A folder in the file's place cannot be written by anyone, root included.
    Settings s;
    // Made after the start, so the program began with no file, and the first thing to meet the
    // folder is the save.
    QVERIFY(QDir(s.dir.path()).mkdir(QStringLiteral("Vortella.ini")));
    s.open();
    s.choose(ColorTable::A1, QColor(1, 2, 3));

    findButton(*s.form, 2)->click();
    // A failed save gives one message, which names the file in the platform's own path style, and
    // the colours stay marked as unsaved so that a later attempt is possible.
    QCOMPARE(s.dialogs.messages().size(), 1);
    const QString message = s.dialogs.messages().constFirst();
    QVERIFY2(message.startsWith(QStringLiteral("Внимание! Не удалось сохранить настройки цвета")),
             qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(s.path)), qPrintable(message));
    QVERIFY(!s.form->colorsSaved());
    QVERIFY(findButton(*s.form, 2)->isEnabled());

    // Yes at the close fails the same way: the window stays open, the question comes again.
    s.dialogs.queueAnswer(true);
    QVERIFY(!s.close());
    QVERIFY(s.form->isVisible());
    QCOMPARE(s.dialogs.messages().size(), 2);
    QVERIFY(!s.form->colorsSaved());
    // No is the way out when the file cannot be written: the window closes and no further save is
    // tried.
    s.dialogs.queueAnswer(false);
    QVERIFY(s.close());
    QCOMPARE(s.dialogs.questions().size(), 2);
}

// Uses the program's real dialogs in place of the Settings fixture: no colour script is set, and
// questions appear as message boxes.
void TestSettingsWindow::testRealDialogs()
{
    QTemporaryDir dir;
    MessageBoxDialogs dialogs;
    EventPump pump;
    AppOwner owner(dialogs, pump);
    owner.setSettingsPath(dir.filePath(QStringLiteral("Vortella.ini")));
    owner.createWindows();
    SettingsWindow *w = owner.settingsWindow();
    w->showSettings();

    // Qt's own colour dialog, opened black; the user takes a colour and confirms.
    QColor opened;
    bool ownDialog = false;
    // The click below does not return until the modal dialog closes, so the answer has to be
    // scheduled first. The zero timer fires once the dialog runs its own event loop.
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        // Read before the new colour is set, since this is what the dialog was opened with.
        opened = d->currentColor();
        ownDialog = d->testOption(QColorDialog::DontUseNativeDialog);
        d->setCurrentColor(QColor(10, 20, 30));
        d->accept();
    });
    // Panel7 is the working area's panel. By the time this returns, the lambda has filled in the
    // two variables checked next.
    QTest::mouseClick(findPanel(*w, 7), Qt::LeftButton);
    QCOMPARE(opened, QColor(Qt::black));
    QVERIFY(ownDialog);
    QCOMPARE(owner.colors().colorArea, (ColorSlot{10, 20, 30}));

    // The colour question at the close, answered Yes in the box.
    QString asked;
    // Scheduled ahead of the click for the same reason as above; the message box also blocks until
    // it is answered.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        asked = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    findButton(*w, 7)->click();
    QCOMPARE(asked, kColorQuestion);
    QVERIFY(!w->isVisible());
    QVERIFY(w->colorsSaved());
    QVERIFY(readFile(owner.settingsPath()).contains("[ColorArea]\nR=10\nG=20\nB=30\n"));
}

// The switches and colours as the pictures show them -----------------------------------------

void TestSettingsWindow::testSwitchDuringDrawing()
{
    // Depth-ordered builds of the start-up curves: thin, thick from the start, and one where
    // "втрое" is ticked in the settings window at the first message pump after the dimetric
    // drawing began to deposit a1(t), so the rest of that curve is drawn thick.
    auto build = [](bool tripleFromStart, bool tickDuring) {
        // A fresh program for each build, so no picture or switch carries over from one count to
        // the next.
        Settings s;
        s.open();
        findCheckBox(*s.form, 1)->click();
        if (tripleFromStart)
            findCheckBox(*s.form, 5)->click();
        DepthBuffers &depth = s.owner->depthBuffers();
        // Starts as true when no tick is wanted, which makes the hook return at once. After the
        // tick it stays true, so the label is clicked once and a second click cannot undo it.
        bool ticked = !tickDuring;
        s.pump.hook = [&] {
            // Null as long as there is no buffer for this curve, so the hook waits for a later
            // pump.
            const float *a1 = depth.curve(0);
            if (ticked || !a1)
                return;
            // Looks for the first cell that is no longer empty; both loop conditions stop the scan
            // as soon as it is found.
            for (std::int32_t x = 0; x <= 321 && !ticked; ++x)
                for (std::int32_t y = 0; y <= 202 && !ticked; ++y)
                    ticked = a1[depth.cell(x, y)] != DepthBuffers::kEmpty;
            if (ticked)
                QTest::mouseClick(findLabel(*s.form, 16), Qt::LeftButton);
        };
        s.owner->mainWindow()->buildClicked();
        // The hook refers to local variables, which are destroyed before s and its pump, so it is
        // removed while they still exist.
        s.pump.hook = nullptr;
        // A deep copy, because the window that shows the image is destroyed with s when the lambda
        // returns.
        return s.owner->mainWindow()->dimetricPicture()->shownImage()->copy();
    };
    const QRgb red = qRgb(255, 0, 0);
    const int thin = countPixels(build(false, false), red);
    const int thick = countPixels(build(true, false), red);
    const int changed = countPixels(build(false, true), red);
    // Strictly between the two: more red than thin means the tick took effect during the drawing,
    // and less than thick means that what was already drawn stayed as it was.
    QVERIFY2(thin < changed && changed < thick,
             qPrintable(QStringLiteral("%1 %2 %3").arg(thin).arg(changed).arg(thick)));
}

void TestSettingsWindow::testPicturesShowChanges()
{
    Settings s;
    MainWindow *main = s.owner->mainWindow();
    main->buildClicked();
    // Copied because the second build draws these pictures anew.
    const QImage dimBefore = main->dimetricPicture()->shownImage()->copy();
    const QImage ortBefore = main->orthogonalPicture()->shownImage()->copy();

    // Depth-ordered triple width and a dark working area.
    s.open();
    findCheckBox(*s.form, 1)->click();
    findCheckBox(*s.form, 5)->click();
    s.choose(ColorTable::Area, QColor(10, 20, 30));
    // Answering No keeps the new area colour in force without writing it, so the next build must
    // already use it.
    s.dialogs.queueAnswer(false);
    QVERIFY(s.close());
    // The comparison needs a new build: the pictures are taken again after it, with the changed
    // mode and colours.
    main->buildClicked();
    const QImage dimAfter = *main->dimetricPicture()->shownImage();
    const QImage ortAfter = *main->orthogonalPicture()->shownImage();

    const QRgb area = qRgb(10, 20, 30), red = qRgb(255, 0, 0);
    // Pairs of pointers, so one set of checks serves both projections without copying the images.
    for (const auto &[before, after] : {std::pair{&dimBefore, &dimAfter}, std::pair{&ortBefore, &ortAfter}}) {
        QCOMPARE(before->pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(after->pixel(0, 0), area);
        QVERIFY(countPixels(*after, area) > after->width() * after->height() / 3);
        // Triple width must give more than one and a half times the red. The multiplication comes
        // first to keep integer division from losing the half: 101 pixels give a bound of 151.
        QVERIFY(countPixels(*after, red) > countPixels(*before, red) * 3 / 2);
    }
}

// Supplies main() with a QApplication, which the widgets need, and runs the private slots of the
// class.
QTEST_MAIN(TestSettingsWindow)
#include "test_settingswindow_widgets.moc"
#include "forms/controlsbyname.h"

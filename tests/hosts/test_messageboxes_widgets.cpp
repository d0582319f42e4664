// The real message and question boxes: their buttons in Russian, and a width that keeps each of
// the text's own lines on one line.

#include "hosts/widgets/applicationsetup.h"
#include "hosts/widgets/messageboxdialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace vortella;

namespace {

// What the user sees of a box while it is open.
struct Seen
{
    QStringList buttons;
    int boxWidth = 0;
    int textHeight = 0;       // as laid out in the box
    int neededHeight = 0;     // what the text needs at the width it has there
    int unwrappedHeight = 0;  // the same text with no line wrapped
    bool textInside = false;  // the text's place lies inside the box
};

// Shows the text as a message or a question and answers it with the first button.
Seen show(const QString &text, bool question)
{
    Seen seen;
    bool opened = false;
    std::function<void()> look = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, look);
            return;
        }
        opened = true;
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        seen.boxWidth = box->width();
        seen.textHeight = label->height();
        seen.neededHeight = label->heightForWidth(label->width());
        seen.textInside = box->rect().contains(label->geometry());
        seen.unwrappedHeight = label->heightForWidth(QWIDGETSIZE_MAX);
        if (!label->wordWrap())
            seen.unwrappedHeight = label->sizeHint().height();
        for (QAbstractButton *button : box->buttons())
            seen.buttons << button->text().remove(QLatin1Char('&'));
        std::sort(seen.buttons.begin(), seen.buttons.end());
        box->buttons().first()->click();
    };
    QTimer::singleShot(0, look);
    MessageBoxDialogs dialogs;
    if (question)
        dialogs.ask(text);
    else
        dialogs.message(text);
    if (!opened)
        qFatal("the box did not open");
    return seen;
}

} // namespace

class TestMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    // First, before Qt's translation is installed: the buttons are Russian without it.
    void testButtonsWithoutQtsTranslation();
    void testBox_data();
    void testBox();
};

void TestMessageBoxes::testBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("question");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("wraps");

    // The buttons the questions' texts name («нажмите "Yes"»), whatever Qt's translation says.
    const QStringList yesNo = {QStringLiteral("No"), QStringLiteral("Yes")};
    // «ОК» in Cyrillic letters.
    const QStringList ok = {QStringLiteral("\u041e\u041a")};
    QTest::newRow("step warning")
        << QStringLiteral("Динамическое отображение вращения графика затруднено из-за большого "
                          "количества\rрасчетных точек\r\rНеобходимо, чтобы шаг по оси времени "
                          "был не менее 0,013 cек (0,02 периода)\r\rУказать другой шаг?")
        << true << yesNo << false;
    QTest::newRow("one long line")
        << QStringLiteral("Внимание! Амплитуды А1 и А2 не должны быть одновременно равны нулю!")
        << false << ok << false;
    QTest::newRow("number format")
        << QStringLiteral("Внимание! Ошибка ввода числа:  1.5  Попробуйте использовать\rв "
                          "качестве разделителя целой и дробной части запятую")
        << false << ok << false;
    // A line wider than any box still wraps, inside the screen.
    QTest::newRow("wider than the screen")
        << QStringLiteral("Внимание! Ошибка ввода числа: ") + QStringLiteral("12345 ").repeated(60)
        << false << ok << true;
}

void TestMessageBoxes::testButtonsWithoutQtsTranslation()
{
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "&Yes") == QLatin1String("&Yes"));
    QCOMPARE(show(QStringLiteral("Указать другой шаг?"), true).buttons,
             (QStringList{QStringLiteral("No"), QStringLiteral("Yes")}));
    QCOMPARE(show(QStringLiteral("Внимание!"), false).buttons,
             QStringList{QStringLiteral("\u041e\u041a")});
}

void TestMessageBoxes::testBox()
{
    setUpApplication();
    QFETCH(QString, text);
    QFETCH(bool, question);
    QFETCH(QStringList, buttons);
    QFETCH(bool, wraps);

    const Seen seen = show(text, question);
    QCOMPARE(seen.buttons, buttons);
    QCOMPARE(seen.textHeight > seen.unwrappedHeight, wraps);
    QVERIFY(seen.textInside);
    QVERIFY(seen.textHeight >= seen.neededHeight);
    QVERIFY(seen.boxWidth <= QGuiApplication::primaryScreen()->availableGeometry().width());
}

QTEST_MAIN(TestMessageBoxes)
#include "test_messageboxes_widgets.moc"

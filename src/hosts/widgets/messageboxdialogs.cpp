#include "hosts/widgets/messageboxdialogs.h"

#include "base/language.h"

#include <QCoreApplication>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace vortella {

namespace {

// The widest box QMessageBox makes, however long its text: the screen's width on a screen up
// to 1024 pixels wide, else the screen less 480 pixels but not above 1000.
int widestBox(const QWidget &box)
{
    const QScreen *screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    return screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
}

// QMessageBox wraps a text wider than half the screen (500 pixels at most) into lines of its
// own choosing. The program's texts carry their own line breaks, so the text gets the width
// of its longest line, as far as the widest box leaves room for it; only a longer line wraps.
void fitWidthToLines(QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const QFontMetrics metrics(label->font());
    int longest = 0;
    for (const QString &line : box.text().split(QLatin1Char('\n')))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    // Beside the text: the margins, and the icon with its spacing.
    const QMargins margins = box.layout()->contentsMargins();
    int beside = margins.left() + margins.right();
    if (const auto *icon = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
        beside += icon->sizeHint().width()
                  + box.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &box);
    // A character's width to spare, as the label lays its text out by other rules.
    const int wanted = longest + metrics.averageCharWidth();
    label->setMinimumWidth(std::min(wanted, widestBox(box) - beside));
}

// A box stands over the window the user works in (the settings or animation window, say),
// falling back to the main window when none of ours is active.
QWidget *boxParent(QWidget *fallback)
{
    QWidget *active = QApplication::activeWindow();
    return active && active->isVisible() ? active : fallback;
}

} // namespace

QString MessageBoxDialogs::displayText(const QString &text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

void MessageBoxDialogs::message(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), displayText(text),
                    QMessageBox::Ok, boxParent(m_parent));
    box.setTextFormat(Qt::PlainText);
    // In Russian in Cyrillic letters; Qt's translation keeps "OK", and it may not be installed.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("MessageBoxDialogs", "ОК"));
    fitWidthToLines(box);
    box.exec();
}

bool MessageBoxDialogs::ask(const QString &text)
{
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("MessageBoxDialogs", "Подтверждение"),
                    displayText(text), QMessageBox::Yes | QMessageBox::No, boxParent(m_parent));
    box.setTextFormat(Qt::PlainText);
    // "Yes" and "No" in both languages, whatever Qt's translation says: the questions' texts
    // name the button to press as "Yes".
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Yes"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    box.setDefaultButton(QMessageBox::Yes);
    fitWidthToLines(box);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxDialogs::inform(const QString &heading, const QString &text)
{
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(),
                    displayText(heading), QMessageBox::Ok, boxParent(m_parent));
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(displayText(text));
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("MessageBoxDialogs", "ОК"));
    fitWidthToLines(box);
    // A paragraph reads better in lines of some sixty characters than in the heading's width.
    if (auto *paragraph = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))) {
        const QFontMetrics metrics(paragraph->font());
        paragraph->setMinimumWidth(std::min(60 * metrics.averageCharWidth(), widestBox(box) / 2));
    }
    box.exec();
}

Dialogs::SaveChoice MessageBoxDialogs::askToSave(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), displayText(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    boxParent(m_parent));
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)
        ->setText(QCoreApplication::translate("MessageBoxDialogs", "&Сохранить"));
    box.button(QMessageBox::Discard)
        ->setText(QCoreApplication::translate("MessageBoxDialogs", "&Не сохранять"));
    box.button(QMessageBox::Cancel)
        ->setText(QCoreApplication::translate("MessageBoxDialogs", "Отмена"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    fitWidthToLines(box);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

namespace {

QString askFileName(QWidget *parent, const Dialogs::FileQuestion &question,
                    QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(boxParent(parent), question.title, question.folder, question.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(question.suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString MessageBoxDialogs::openFileName(const FileQuestion &question)
{
    return askFileName(m_parent, question, QFileDialog::AcceptOpen);
}

QString MessageBoxDialogs::saveFileName(const FileQuestion &question)
{
    return askFileName(m_parent, question, QFileDialog::AcceptSave);
}

void installRussianTranslation()
{
    installTranslations(Language::Russian);
}

} // namespace vortella

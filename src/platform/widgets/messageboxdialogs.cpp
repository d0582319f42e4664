/*
 * Shows messages and yes-or-no questions in modal Qt boxes, their line ends normalised first, and
 * installs Qt's Russian texts once per process.
 */
#include "platform/widgets/messageboxdialogs.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

namespace vortella {

QString MessageBoxDialogs::displayText(const QString &text)
{
    QString s = text;
    // Pairs go first: "a\r\nb" becomes one line break, while replacing the lone CR first would
    // make two.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

void MessageBoxDialogs::message(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), displayText(text),
                    QMessageBox::Ok, m_parent);
    // Without this Qt guesses the format, and text that looks like HTML would lose its tags.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool MessageBoxDialogs::ask(const QString &text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Подтверждение"), displayText(text),
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void installRussianTranslation()
{
    static QTranslator *translator = nullptr;
    // Set before the load is tried, so a failed load is not repeated on later calls.
    if (translator)
        return;
    translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                         QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

} // namespace vortella

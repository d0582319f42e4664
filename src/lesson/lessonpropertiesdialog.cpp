/*
 * Runs a modal dialog that edits a title and a note in two languages and gives back the new texts,
 * or nothing when the user backs out. The widgets start from the caller's texts, which stay
 * untouched, and are read back only after OK. Index 0 is the Russian pair and index 1 the English
 * one in every array here.
 */
#include "lesson/lessonpropertiesdialog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vortella {

std::optional<LessonDocument::Texts> LessonPropertiesDialog::edit(const LessonDocument::Texts &texts)
{
    // A hidden active window would be a poor parent for a modal dialog, so m_parent takes over
    // then.
    QWidget *active = QApplication::activeWindow();
    QDialog dialog(active && active->isVisible() ? active : m_parent);
    dialog.setObjectName(QStringLiteral("LessonProperties"));
    dialog.setWindowTitle(tr("Свойства урока"));
    // The dialog lives on the stack and owns its widgets through their parents, so the raw
    // pointers below hold only until this method returns.
    auto *layout = new QVBoxLayout(&dialog);

    std::array<QLineEdit *, 2> titles{};
    std::array<QPlainTextEdit *, 2> notes{};
    const QString headings[2] = {tr("По-русски"), tr("По-английски")};
    const char *const suffixes[2] = {"", "En"};
    for (int i = 0; i < 2; ++i) {
        auto *group = new QGroupBox(headings[i], &dialog);
        auto *form = new QFormLayout(group);
        titles[i] = new QLineEdit(texts.titles[size_t(i)], group);
        titles[i]->setObjectName(QStringLiteral("Title") + QLatin1String(suffixes[i]));
        notes[i] = new QPlainTextEdit(texts.notes[size_t(i)], group);
        notes[i]->setObjectName(QStringLiteral("Note") + QLatin1String(suffixes[i]));
        // Tab moves to the next field; by default the editor would insert a tab character.
        notes[i]->setTabChangesFocus(true);
        // Some five lines of sixty characters.
        const QFontMetrics metrics(notes[i]->font());
        notes[i]->setMinimumSize(60 * metrics.averageCharWidth(), 6 * metrics.lineSpacing());
        form->addRow(tr("Название:"), titles[i]);
        form->addRow(tr("Пояснение:"), notes[i]);
        layout->addWidget(group);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    titles[0]->setFocus();

    // Cancel and Escape both give nullopt. OK without an edit still returns the texts, so a value
    // is no proof of a change.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    LessonDocument::Texts edited;
    for (size_t i = 0; i < 2; ++i) {
        edited.titles[i] = titles[i]->text();
        edited.notes[i] = notes[i]->toPlainText();
    }
    return edited;
}

} // namespace vortella

#include "app/lessonfiles.h"

#include "base/handlerguard.h"
#include "base/userfolders.h"
#include "hosts/dialogs.h"
#include "lesson/core/lesson.h"
#include "lesson/core/lessondocument.h"
#include "lesson/core/lessonform.h"
#include "lesson/core/lessonstage.h"
#include "lesson/core/recentlessons.h"
#include "lesson/lessonpropertiesdialog.h"
#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

namespace vortella {

namespace {

// At most this many lines of a file's unread parts are listed; the rest are counted.
constexpr qsizetype kMaxListedLines = 12;
// How often an opening looks again whether the old build or sweep has ended: often enough
// to follow at once, rarely enough to leave the processor idle under a question box.
constexpr int kPendingLookMs = 20;

} // namespace

LessonFiles::LessonFiles(Dialogs &dialogs, const QString &recentStore,
                         const QString &examplesFolder)
    : m_dialogs(dialogs),
      m_examplesFolder(examplesFolder),
      m_recent(std::make_unique<RecentLessons>(recentStore)),
      m_document(std::make_unique<LessonDocument>(std::vector<LessonForm *>{}, *m_recent))
{
}

LessonFiles::~LessonFiles() = default;

void LessonFiles::attach(MainWindow &main, std::vector<LessonForm *> forms, LessonStage &stage)
{
    m_main = &main;
    m_stage = &stage;
    m_ownEditor = std::make_unique<LessonPropertiesDialog>(&main);
    m_editor = m_ownEditor.get();
    m_document = std::make_unique<LessonDocument>(forms, *m_recent);
    m_document->takeStartupValues();
    // Whatever a user changes in a window may change the lesson: the caption's mark follows.
    const auto changed = [this] { showCaption(); };
    for (LessonForm *form : forms) {
        form->setChangeListener(changed);
        auto *window = dynamic_cast<QWidget *>(form);
        if (!window)
            continue;
        for (QLineEdit *edit : window->findChildren<QLineEdit *>())
            connect(edit, &QLineEdit::textChanged, this, changed);
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->isCheckable())
                connect(button, &QAbstractButton::toggled, this, changed);
        }
        for (QAbstractSlider *slider : window->findChildren<QAbstractSlider *>())
            connect(slider, &QAbstractSlider::valueChanged, this, changed);
    }
    showCaption();
}

QString LessonFiles::fileFilter()
{
    return tr("Уроки Vortella (*.vortella)");
}

bool LessonFiles::isExample(const QString &path) const
{
    return !path.isEmpty()
           && QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath()
                  == QFileInfo(m_examplesFolder).canonicalFilePath();
}

QString LessonFiles::dialogFolder(bool saving) const
{
    // A lesson is saved beside the user's lessons, never among the examples of the program.
    for (const QString &path : QStringList{m_document->path()} + m_recent->paths()) {
        if (!path.isEmpty() && !(saving && isExample(path)))
            return QFileInfo(path).absolutePath();
    }
    return documentsFolder();
}

void LessonFiles::openLesson()
{
    if (!closeLesson())
        return;
    const QString path = m_dialogs.openFileName(
        {tr("Открыть урок"), dialogFolder(false),
         fileFilter(), Lesson::suffix()});
    if (!path.isEmpty())
        openUnasked(path);
}

void LessonFiles::openLessonFile(const QString &path)
{
    if (closeLesson())
        openUnasked(path);
}

void LessonFiles::openUnasked(const QString &path)
{
    runGuarded(m_dialogs, [&] {
        // A file that cannot be read throws before anything changes.
        Lesson lesson = m_document->read(path);
        // A later opening replaces one still waiting.
        const bool waiting = m_pending.has_value();
        m_pending = Pending{std::move(lesson), path};
        if (m_stage)
            m_stage->stopRunning();
        if (!waiting)
            showPending();
    });
}

void LessonFiles::showPending()
{
    if (!m_pending)
        return;
    // The old lesson's build or sweep ends at its next check and returns through the event
    // loop; its fields are not to land on the new lesson.
    if (m_stage && m_stage->running()) {
        QTimer::singleShot(kPendingLookMs, this, &LessonFiles::showPending);
        return;
    }
    Pending pending = std::move(*m_pending);
    m_pending.reset();
    runGuarded(m_dialogs, [&] {
        const bool anglesStated = LessonDocument::statesAngles(pending.lesson);
        m_document->show(std::move(pending.lesson), pending.path);
        // The caption names the lesson before the build's questions stand over the window.
        showCaption();
        if (m_stage)
            m_stage->buildLesson(anglesStated);
        showCaption();
        const QStringList unread = m_document->notUnderstood();
        if (!unread.isEmpty()) {
            QStringList listed = unread.mid(0, kMaxListedLines);
            if (unread.size() > kMaxListedLines)
                listed << tr("… и ещё строк: %1.")
                              .arg(unread.size() - kMaxListedLines);
            m_dialogs.message(
                tr("В уроке %1 не всё понято, эти строки не прочитаны "
                                             "(при сохранении они остаются в файле):")
                    .arg(QDir::toNativeSeparators(pending.path))
                + QLatin1Char('\r') + listed.join(QLatin1Char('\r')));
        }
        const QString note = m_document->note();
        if (!note.isEmpty())
            m_dialogs.inform(m_document->name(), note);
    });
    tellRecentFailure();
}

bool LessonFiles::saveNow()
{
    // An example opened is a start for the user's own lesson: it keeps its file.
    if (m_document->path().isEmpty() || isExample(m_document->path()))
        return saveAsNow();
    const bool saved = runGuarded(m_dialogs, [&] { m_document->save(); });
    showCaption();
    tellRecentFailure();
    return saved;
}

bool LessonFiles::saveAsNow()
{
    const QString path = m_dialogs.saveFileName(
        {tr("Сохранить урок"), dialogFolder(true),
         fileFilter(), Lesson::suffix()});
    if (path.isEmpty())
        return false;
    const bool saved = runGuarded(m_dialogs, [&] { m_document->saveAs(path); });
    showCaption();
    tellRecentFailure();
    return saved;
}

void LessonFiles::saveLesson()
{
    saveNow();
}

void LessonFiles::saveLessonAs()
{
    saveAsNow();
}

void LessonFiles::editLessonProperties()
{
    if (!m_editor)
        return;
    if (const auto texts = m_editor->edit(m_document->texts())) {
        m_document->setTexts(*texts);
        showCaption();
    }
}

bool LessonFiles::closeLesson()
{
    if (!m_document->modified())
        return true;
    const QString question =
        tr("Урок «%1» изменён. Сохранить изменения?")
            .arg(m_document->name());
    switch (m_dialogs.askToSave(question)) {
    case Dialogs::SaveChoice::Save:
        return saveNow();
    case Dialogs::SaveChoice::Discard:
        return true;
    case Dialogs::SaveChoice::Cancel:
        break;
    }
    return false;
}

void LessonFiles::tellRecentFailure()
{
    if (const QString failure = m_recent->takeFailure(); !failure.isEmpty())
        m_dialogs.message(failure);
}

namespace {

// The text of the program's language, else the other one's.
QString inProgramLanguage(const std::array<QString, 2> &texts)
{
    const int own = programLanguage() == Language::English ? 1 : 0;
    return texts[own].isEmpty() ? texts[1 - own] : texts[own];
}

} // namespace

QString LessonFiles::lessonTitle() const
{
    return inProgramLanguage(m_document->texts().titles);
}

QString LessonFiles::lessonNote() const
{
    return inProgramLanguage(m_document->texts().notes);
}

QStringList LessonFiles::recentLessons() const
{
    return m_recent->paths();
}

std::vector<LessonExample> LessonFiles::lessonExamples() const
{
    return findLessonExamples(m_examplesFolder, programLanguage());
}

void LessonFiles::showCaption()
{
    if (!m_main)
        return;
    m_main->setWindowTitle(m_document->caption(MainWindow::programCaption()));
}

} // namespace vortella

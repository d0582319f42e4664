#include "app/lessonfiles.h"

#include "lesson/core/lesson.h"
#include "lesson/core/lessondocument.h"
#include "lesson/core/recentlessons.h"
#include "hosts/dialogs.h"
#include "base/handlerguard.h"
#include "base/userfolders.h"
#include "shell/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vortella {

LessonFiles::LessonFiles(Dialogs &dialogs, const QString &recentStore,
                         const QString &examplesFolder)
    : m_dialogs(dialogs),
      m_examplesFolder(examplesFolder),
      m_recent(std::make_unique<RecentLessons>(recentStore)),
      m_document(std::make_unique<LessonDocument>(std::vector<LessonForm *>{}, *m_recent))
{
}

LessonFiles::~LessonFiles() = default;

void LessonFiles::attach(MainWindow &main, std::vector<LessonForm *> forms)
{
    m_main = &main;
    m_document = std::make_unique<LessonDocument>(std::move(forms), *m_recent);
    // The caption names the lesson before the build's questions stand over the window.
    m_document->setBuild([this, &main] {
        showCaption();
        main.buildClicked();
    });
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
    const QString path = m_dialogs.openFileName(
        {tr("Открыть урок"), dialogFolder(false),
         fileFilter(), Lesson::suffix()});
    if (!path.isEmpty())
        openLessonFile(path);
}

void LessonFiles::openLessonFile(const QString &path)
{
    runGuarded(m_dialogs, [&] {
        // A file that cannot be read throws before any window changes; the build's own
        // refusals are shown by the build and leave the windows filled.
        m_document->open(path);
        showCaption();
        const QString note = m_document->note();
        if (!note.isEmpty())
            m_dialogs.inform(m_document->name(), note);
    });
}

void LessonFiles::saveLesson()
{
    // An example opened is a start for the user's own lesson: it keeps its file.
    if (isExample(m_document->path())) {
        saveLessonAs();
        return;
    }
    bool saved = false;
    runGuarded(m_dialogs, [&] {
        saved = m_document->save();
        if (saved)
            showCaption();
    });
    if (!saved && m_document->path().isEmpty())
        saveLessonAs();
}

void LessonFiles::saveLessonAs()
{
    const QString path = m_dialogs.saveFileName(
        {tr("Сохранить урок"), dialogFolder(true),
         fileFilter(), Lesson::suffix()});
    if (path.isEmpty())
        return;
    runGuarded(m_dialogs, [&] {
        m_document->saveAs(path);
        showCaption();
    });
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
    if (m_main)
        m_main->setWindowTitle(m_document->caption(MainWindow::programCaption()));
}

} // namespace vortella

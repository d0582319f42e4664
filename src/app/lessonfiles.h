#pragma once

#include "lesson/core/lessonmenu.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

namespace vortella {

class Dialogs;
class LessonDocument;
class LessonForm;
class MainWindow;
class RecentLessons;

// The menu «Файл» answered: the file dialogs, the document every window's share goes into,
// the last lessons kept beside the user's settings, the examples beside the program, and the
// main window's caption naming the lesson. Every failure is shown in a box and changes
// nothing.
class LessonFiles : public LessonMenu
{
    Q_DECLARE_TR_FUNCTIONS(LessonFiles)

public:
    // The recent list in recentStore (empty: kept for the run only); the examples in
    // examplesFolder.
    LessonFiles(Dialogs &dialogs, const QString &recentStore, const QString &examplesFolder);
    ~LessonFiles() override;

    // The windows, the main window first, once they exist; the main window builds after an
    // opening.
    void attach(MainWindow &main, std::vector<LessonForm *> forms);

    void openLesson() override;
    void openLessonFile(const QString &path) override;
    void saveLesson() override;
    void saveLessonAs() override;
    QStringList recentLessons() const override;
    std::vector<LessonExample> lessonExamples() const override;

    const LessonDocument &document() const { return *m_document; }

    // The file filter of the dialogs.
    static QString fileFilter();

private:
    // Where a file dialog starts: the lesson's folder, else the last one's; a save not among
    // the examples, the home folder without another.
    QString dialogFolder(bool saving) const;
    bool isExample(const QString &path) const;
    void showCaption();

    Dialogs &m_dialogs;
    QString m_examplesFolder;
    std::unique_ptr<RecentLessons> m_recent;
    std::unique_ptr<LessonDocument> m_document;
    MainWindow *m_main = nullptr;
};

} // namespace vortella

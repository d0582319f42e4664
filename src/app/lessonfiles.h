#pragma once

#include "lesson/core/lesson.h"
#include "lesson/core/lessonmenu.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace vortella {

class Dialogs;
class LessonDocument;
class LessonForm;
class LessonPropertiesEditor;
class LessonStage;
class MainWindow;
class RecentLessons;

// The menu «Файл» answered: the file dialogs, the document every window's share goes into,
// the last lessons kept beside the user's settings, the examples beside the program, and the
// main window's caption naming the lesson and marking its unsaved changes. Every failure is
// shown in a box and changes nothing.
class LessonFiles : public QObject, public LessonMenu
{
    Q_DECLARE_TR_FUNCTIONS(LessonFiles)

public:
    // The recent list in recentStore (empty: kept for the run only); the examples in
    // examplesFolder.
    LessonFiles(Dialogs &dialogs, const QString &recentStore, const QString &examplesFolder);
    ~LessonFiles() override;

    // The windows, the main window first, once they exist and show their start-up values
    // (what a lesson leaves out); the stage stops what runs before an opening and builds
    // after it.
    void attach(MainWindow &main, std::vector<LessonForm *> forms, LessonStage &stage);
    // The properties dialog; a test's scripted one replaces the real one.
    void setPropertiesEditor(LessonPropertiesEditor *editor) { m_editor = editor; }

    void openLesson() override;
    // The lesson is read at once (a file that cannot be opened changes nothing); it is shown
    // once the build, sweep or sound of the old one have ended.
    void openLessonFile(const QString &path) override;
    void saveLesson() override;
    void saveLessonAs() override;
    void editLessonProperties() override;
    bool closeLesson() override;
    QString lessonTitle() const override;
    QString lessonNote() const override;
    QStringList recentLessons() const override;
    std::vector<LessonExample> lessonExamples() const override;

    const LessonDocument &document() const { return *m_document; }
    // Whether an opening waits for the old lesson's build or sweep to end.
    bool openingPending() const { return m_pending.has_value(); }

    // The file filter of the dialogs.
    static QString fileFilter();

private:
    struct Pending
    {
        Lesson lesson;
        QString path;
    };

    // Where a file dialog starts: the lesson's folder, else the last one's; a save not among
    // the examples, the home folder without another.
    QString dialogFolder(bool saving) const;
    bool isExample(const QString &path) const;
    // An opening once a changed lesson has been saved or its changes discarded.
    void openUnasked(const QString &path);
    // True once the lesson is in a file (false: cancelled or refused).
    bool saveNow();
    bool saveAsNow();
    // Shows the pending lesson when nothing runs any longer, else waits for another turn of
    // the event loop.
    void showPending();
    void showCaption();
    // Once a run, after the lesson's own boxes.
    void tellRecentFailure();

    Dialogs &m_dialogs;
    QString m_examplesFolder;
    std::unique_ptr<RecentLessons> m_recent;
    std::unique_ptr<LessonDocument> m_document;
    std::unique_ptr<LessonPropertiesEditor> m_ownEditor;
    LessonPropertiesEditor *m_editor = nullptr;
    MainWindow *m_main = nullptr;
    LessonStage *m_stage = nullptr;
    std::optional<Pending> m_pending;
};

} // namespace vortella

#pragma once

#include "lesson/core/lessonstage.h"
#include "session/session.h"
#include "session/windowrequests.h"
#include "shell/core/figureturn.h"

#include <memory>

namespace vortella::measure {
struct StereoFit;
}

namespace vortella {

class LessonFiles;
class PictureGrip;
class MainWindow;
class EnlargedView;
class AboutWindow;
class SettingsWindow;
class SweepWindow;
class SoundWindow;
class MeasureWindow;
class InputSignalsWindow;
class SignalInput;
class SoundMarkerOverlay;

// Assembles the program: holds the single instances for the whole run, creates the windows,
// hands each the record and the interfaces it uses, and answers what one window asks of
// another. Tests build their own owner with scripted dialogs, so no state leaks from one
// test into another.
class AppOwner : public Session, private WindowRequests, private TurnPicture, private LessonStage
{
public:
    AppOwner(Dialogs &dialogs, MessagePump &pump);
    ~AppOwner() override;
    AppOwner(const AppOwner &) = delete;
    AppOwner &operator=(const AppOwner &) = delete;

    // Where the menu «Примеры» finds its lessons: the folder "examples" beside the program
    // unless a test names another before the windows are created.
    void setExamplesFolder(const QString &folder) { m_examplesFolder = folder; }

    // Creates the windows in their order; the main window is shown by the caller.
    void createWindows();

    // The lesson files of the menu «Файл»: opening one fills every window and builds.
    LessonFiles *lessonFiles() const { return m_lessonFiles.get(); }

    MainWindow *mainWindow() const { return m_mainWindow.get(); }
    // The enlarged view, hidden until a picture is clicked.
    EnlargedView *enlargedView() const { return m_enlargedView.get(); }
    AboutWindow *aboutWindow() const { return m_aboutWindow.get(); }
    SettingsWindow *settingsWindow() const { return m_settingsWindow.get(); }
    SweepWindow *sweepWindow() const { return m_sweepWindow.get(); }
    // The sound window, opened by the menu item «Звук» after the four of the main window, and
    // the marker it moves over the main window's pictures.
    SoundWindow *soundWindow() const { return m_sound.get(); }
    MeasureWindow *measureWindow() const { return m_measure.get(); }
    // "Сигналы с входа", made with its sound input when first opened; none before.
    InputSignalsWindow *inputSignalsWindow() const { return m_inputSignals.get(); }
    // The input signals window with the given input instead of the sound card's (the tests').
    void setSignalInput(std::unique_ptr<SignalInput> input);
    void openInputSignals();
    // «Перенести в модель»: the fitted values typed into the main window, which builds.
    void useFitAsModel(const measure::StereoFit &fit);
    SoundMarkerOverlay *soundMarker() const { return m_soundMarker.get(); }
    // The hand's turning of the enlarged view's picture.
    PictureGrip *enlargedGrip() const { return m_enlargedGrip; }

private:
    void showSettings() override;
    void openEnlarged(bool orthogonal) override;
    void openAnimation() override;
    void showAbout() override;
    void endProgram() override;
    void createSoundWindow();
    // "Измерения": the readouts of the orthogonal picture's drawings and their marks.
    void createMeasureWindow();
    void createInputSignalsItem();
    void createProjectorItem();

    void stopRunning() override;
    bool running() const override;
    void buildLesson(bool anglesStated) override;

    // The enlarged view's Image1 as the hand turns the main window's view controls from it.
    QSize turnPictureSize() const override;
    bool showsOrthogonal() const override;
    void drawTurnFrame(std::int32_t detailPoints) override;
    std::int32_t turnPointCount() const override;

    QString m_examplesFolder;
    // Before the windows, whose shares of a lesson it keeps pointers to: it goes after them.
    std::unique_ptr<LessonFiles> m_lessonFiles;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<EnlargedView> m_enlargedView;
    PictureGrip *m_enlargedGrip = nullptr;  // a child of its Image1
    std::unique_ptr<AboutWindow> m_aboutWindow;
    std::unique_ptr<SettingsWindow> m_settingsWindow;
    std::unique_ptr<SweepWindow> m_sweepWindow;
    // After the main window, so they go before it: the marker paints over its pictures.
    std::unique_ptr<SoundWindow> m_sound;
    std::unique_ptr<MeasureWindow> m_measure;
    std::unique_ptr<SignalInput> m_signalInput;
    std::unique_ptr<InputSignalsWindow> m_inputSignals;
    std::unique_ptr<SoundMarkerOverlay> m_soundMarker;
};

} // namespace vortella

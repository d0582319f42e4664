#include "app/appowner.h"

#include "animation/sweepwindow.h"
#include "app/lessonfiles.h"
#include "lesson/core/lessonexamples.h"
#include "lesson/core/recentlessons.h"
#include "hosts/widgets/applicationsetup.h"
#include "hosts/widgets/imagecontrol.h"
#include "settings/settingswindow.h"
#include "shell/picturegrip.h"
#include "shell/mainwindow.h"
#include "sound/soundmarkeroverlay.h"
#include "sound/soundplayer.h"
#include "sound/soundwindow.h"
#include "lesson/core/lesson.h"
#include "measure/audiosignalinput.h"
#include "measure/core/readouts.h"
#include "measure/inputsignalswindow.h"
#include "measure/measurewindow.h"
#include "views/enlargedview.h"
#include "views/aboutwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <QApplication>
#include <QGuiApplication>
#include <QAction>
#include <QCheckBox>
#include <QMenuBar>

#include <algorithm>
#include <numbers>

namespace vortella {

AppOwner::AppOwner(Dialogs &dialogs, MessagePump &pump)
    : Session(dialogs, pump),
      m_examplesFolder(QDir(QCoreApplication::applicationDirPath())
                           .filePath(QString::fromUtf16(kExamplesFolder)))
{
    // Before any window: their font and the Russian standard buttons.
    setUpApplication();
}

AppOwner::~AppOwner()
{
    drawContext().viewControls = nullptr;
    // A sound still playing fades out as at "Стоп", rather than being cut off mid-wave with a
    // click; the windows are gone from the screen meanwhile, with the user's input shut out.
    if (m_sound && m_sound->player().playing()) {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->hide();
        m_sound->fadeOutForEnd();
    }
    // The sound stops and its marker leaves the pictures before the main window goes.
    m_soundMarker.reset();
    m_sound.reset();
    m_measure.reset();
}

void AppOwner::createWindows()
{
    // The program ends with the main window (endProgram), not when Qt finds the last window
    // closed.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Session &session = *this;
    WindowRequests &requests = *this;
    // The last lessons are the user's, kept beside the colours' file but not in it.
    const QString recentStore = QDir(QFileInfo(settingsPath()).absolutePath())
                                    .filePath(QString::fromUtf16(RecentLessons::kFileName));
    m_lessonFiles = std::make_unique<LessonFiles>(dialogs(), recentStore, m_examplesFolder);
    m_mainWindow = std::make_unique<MainWindow>(session, requests, *m_lessonFiles);
    drawContext().viewControls = m_mainWindow.get();
    m_enlargedView = std::make_unique<EnlargedView>(session, *m_mainWindow);
    // The enlarged orthogonal picture turns the main window's view controls.
    m_enlargedGrip =
        new PictureGrip(*m_enlargedView->picture(), m_mainWindow->viewTurning(), *this, dialogs());
    // About, hidden until its menu item shows it.
    m_aboutWindow = std::make_unique<AboutWindow>();
    // The settings window gives DrawingMode its values and loads the colours.
    m_settingsWindow = std::make_unique<SettingsWindow>(session);
    // The animation last: the sweep clears depthOrdered through the settings window's check
    // box, so the click's arrangement follows as it does for the user.
    m_sweepWindow = std::make_unique<SweepWindow>(session, *m_mainWindow);
    SettingsWindow *settings = m_settingsWindow.get();
    m_sweepWindow->setDepthOrderedSwitch([settings](bool on) { settings->setDepthOrdered(on); });
    createSoundWindow();
    createMeasureWindow();
    createInputSignalsItem();
    createProjectorItem();
    // The main window first: its build follows once every window has its values.
    LessonStage &stage = *this;
    m_lessonFiles->attach(*m_mainWindow,
                          {m_mainWindow.get(), m_settingsWindow.get(), m_sweepWindow.get(),
                           m_sound.get()},
                          stage);
}

void AppOwner::stopRunning()
{
    model().stopRequested = true;
    if (m_sweepWindow && m_sweepWindow->running())
        m_sweepWindow->stopClicked();
    // The sound fades out as at «Стоп», and its window's fields open before they take the
    // new lesson.
    if (m_sound && m_sound->player().playing())
        m_sound->fadeOutForEnd();
}

bool AppOwner::running() const
{
    return model().buildsRunning > 0 || (m_sweepWindow && m_sweepWindow->running());
}

void AppOwner::buildLesson(bool anglesStated)
{
    m_mainWindow->buildLesson(anglesStated);
}

void AppOwner::createSoundWindow()
{
    m_sound = std::make_unique<SoundWindow>(model(), dialogs());
    m_soundMarker = std::make_unique<SoundMarkerOverlay>(*m_mainWindow->dimetricPicture(), *m_mainWindow->orthogonalPicture(),
                                                         model());
    QObject::connect(m_sound.get(), &SoundWindow::soundStretch, m_soundMarker.get(),
                     &SoundMarkerOverlay::setStretch);
    // After the four items of the main window, which keep their order.
    QAction *item = m_mainWindow->menuBar()->addAction(QCoreApplication::translate("AppOwner", "Звук"));
    item->setObjectName(QStringLiteral("SoundItem"));
    SoundWindow *sound = m_sound.get();
    QObject::connect(item, &QAction::triggered, sound, [sound] {
        sound->show();
        sound->raise();
        sound->activateWindow();
    });
}

void AppOwner::createMeasureWindow()
{
    MainWindow *main = m_mainWindow.get();
    auto units = [main] {
        return measure::DisplayUnits{main->circularBox()->isChecked(),
                                     main->radiansBox()->isChecked(),
                                     main->periodsBox()->isChecked(), 0};
    };
    m_measure = std::make_unique<MeasureWindow>(*main->orthogonalPicture(), model(), dialogs(), units);
    MeasureWindow *measure = m_measure.get();
    for (QCheckBox *box : {main->circularBox(), main->radiansBox(), main->periodsBox()})
        QObject::connect(box, &QCheckBox::toggled, measure, &MeasureWindow::refresh);
    // After «Звук».
    QAction *item =
        main->menuBar()->addAction(QCoreApplication::translate("AppOwner", "Измерения"));
    item->setObjectName(QStringLiteral("MeasureItem"));
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    QObject::connect(item, &QAction::triggered, measure, [measure] {
        measure->show();
        measure->raise();
        measure->activateWindow();
    });
}

void AppOwner::createInputSignalsItem()
{
    // After «Измерения».
    QAction *item = m_mainWindow->menuBar()->addAction(
        QCoreApplication::translate("AppOwner", "Сигналы с входа"));
    item->setObjectName(QStringLiteral("InputSignalsItem"));
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    QObject::connect(item, &QAction::triggered, m_mainWindow.get(), [this] { openInputSignals(); });
}

void AppOwner::createProjectorItem()
{
    // Last: projector mode, F11 there and back.
    MainWindow *main = m_mainWindow.get();
    QAction *item =
        main->menuBar()->addAction(QCoreApplication::translate("AppOwner", "Режим проектора"));
    item->setObjectName(QStringLiteral("ProjectorItem"));
    item->setShortcut(QKeySequence(Qt::Key_F11));
    QObject::connect(item, &QAction::triggered, main, &MainWindow::toggleProjector);
}

void AppOwner::setSignalInput(std::unique_ptr<SignalInput> input)
{
    m_inputSignals.reset();
    m_signalInput = std::move(input);
}

void AppOwner::openInputSignals()
{
    // The sound card is asked for its inputs only once the window is wanted.
    if (!m_signalInput)
        m_signalInput = std::make_unique<AudioSignalInput>();
    if (!m_inputSignals) {
        MainWindow *main = m_mainWindow.get();
        auto units = [main] {
            return measure::DisplayUnits{main->circularBox()->isChecked(),
                                         main->radiansBox()->isChecked(), false, 0};
        };
        Session *session = this;
        m_inputSignals = std::make_unique<InputSignalsWindow>(
            *m_signalInput, units, [session] { return session->colors(); });
        QObject::connect(m_inputSignals.get(), &InputSignalsWindow::useAsModel, main,
                         [this](const measure::StereoFit &fit) { useFitAsModel(fit); });
    }
    m_inputSignals->show();
    m_inputSignals->raise();
    m_inputSignals->activateWindow();
}

void AppOwner::useFitAsModel(const measure::StereoFit &fit)
{
    if (!fit.readouts || !fit.left.sine || !fit.right.sine)
        return;
    const measure::SineFit &x = *fit.left.sine, &y = *fit.right.sine;
    MainWindow *main = m_mainWindow.get();
    const bool circular = main->circularBox()->isChecked();
    const bool radians = main->radiansBox()->isChecked();
    const double top = std::max(x.amplitude, y.amplitude);
    const auto text = [](double v) { return QString::number(v, 'g', 9); };
    const auto frequency = [&](double hz) { return text(circular ? 2 * std::numbers::pi * hz : hz); };
    // Time counted from where a1 rises through zero: fi1 = 0, and a2 keeps its place against it.
    const double fi2 = measure::reducedAngle(y.phase - y.frequency / x.frequency * x.phase);
    Lesson lesson;
    lesson.set(LessonKey::A1, text(x.amplitude / top));
    lesson.set(LessonKey::A2, text(y.amplitude / top));
    lesson.set(LessonKey::W1, frequency(x.frequency));
    lesson.set(LessonKey::W2, frequency(y.frequency));
    lesson.set(LessonKey::Fi1, QStringLiteral("0"));
    lesson.set(LessonKey::Fi2, text(radians ? fi2 : fi2 * 180 / std::numbers::pi));
    main->apply(lesson);
    main->buildClicked();
}

void AppOwner::showSettings()
{
    if (m_settingsWindow)
        m_settingsWindow->showSettings();
}

void AppOwner::openEnlarged(bool orthogonal)
{
    m_enlargedView->openFor(orthogonal);
}

void AppOwner::openAnimation()
{
    m_sweepWindow->openFromMenu();
}

void AppOwner::endProgram()
{
    // A drawing under way ends at its next check.
    model().stopRequested = true;
    if (m_settingsWindow)
        m_settingsWindow->askAboutUnsavedColours();
    // Every event loop ends, a box's too; Qt's quit would first ask every window to close,
    // and a refusing settings window would leave the program running without a window.
    QCoreApplication::exit(0);
}

void AppOwner::showAbout()
{
    m_aboutWindow->showAbout();
}

QSize AppOwner::turnPictureSize() const
{
    return m_enlargedView->picture()->size();
}

bool AppOwner::showsOrthogonal() const
{
    const ModelState &m = model();
    return m.enlargeOrthogonal && !m.enlargeDimetric;
}

void AppOwner::drawTurnFrame(std::int32_t detailPoints)
{
    m_enlargedView->drawTurnFrame(detailPoints);
}

std::int32_t AppOwner::turnPointCount() const
{
    return model().pointsReady() ? model().stepCount + 1 : 0;
}

} // namespace vortella

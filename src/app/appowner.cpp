#include "app/appowner.h"

#include "animation/tform5.h"
#include "platform/widgets/applicationsetup.h"
#include "platform/widgets/imagecontrol.h"
#include "settings/tform4.h"
#include "shell/picturegrip.h"
#include "shell/tform1.h"
#include "sound/soundmarkeroverlay.h"
#include "sound/soundwindow.h"
#include "views/tform2.h"
#include "views/tform3.h"

#include <QCoreApplication>

#include <QGuiApplication>
#include <QAction>
#include <QMenuBar>

namespace vortella {

AppOwner::AppOwner(Dialogs &dialogs, MessagePump &pump) : Session(dialogs, pump)
{
    // Before any window: their font and the Russian standard buttons.
    setUpApplication();
}

AppOwner::~AppOwner()
{
    drawContext().viewControls = nullptr;
    // The sound stops and its marker leaves the pictures before the main window goes.
    m_soundMarker.reset();
    m_sound.reset();
}

void AppOwner::createWindows()
{
    // The program ends with the main window (endProgram), not when Qt finds the last window
    // closed.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Session &session = *this;
    WindowRequests &requests = *this;
    m_form1 = std::make_unique<TForm1>(session, requests);
    drawContext().viewControls = m_form1.get();
    m_form2 = std::make_unique<TForm2>(session, *m_form1);
    // The enlarged orthogonal picture turns the main window's view controls.
    m_enlargedGrip =
        new PictureGrip(*m_form2->image1(), m_form1->viewTurning(), *this, dialogs());
    // About, hidden until its menu item shows it.
    m_form3 = std::make_unique<TForm3>();
    // The settings window gives DrawingMode its values and loads the colours.
    m_form4 = std::make_unique<TForm4>(session);
    // The animation last: the sweep clears DepthOrdered through the settings window's check
    // box, so the click's arrangement follows as it does for the user.
    m_form5 = std::make_unique<TForm5>(session, *m_form1);
    TForm4 *settings = m_form4.get();
    m_form5->setDepthOrderedSwitch([settings](bool on) { settings->setDepthOrdered(on); });
    createSoundWindow();
}

void AppOwner::createSoundWindow()
{
    m_sound = std::make_unique<SoundWindow>(model(), dialogs());
    m_soundMarker = std::make_unique<SoundMarkerOverlay>(*m_form1->image1(), *m_form1->image2(),
                                                         model());
    QObject::connect(m_sound.get(), &SoundWindow::soundTime, m_soundMarker.get(),
                     &SoundMarkerOverlay::setTime);
    // After the four items of the main window, which keep their order.
    QAction *item = m_form1->menuBar()->addAction(QCoreApplication::translate("AppOwner", "Звук"));
    item->setObjectName(QStringLiteral("SoundItem"));
    SoundWindow *sound = m_sound.get();
    QObject::connect(item, &QAction::triggered, sound, [sound] {
        sound->show();
        sound->raise();
        sound->activateWindow();
    });
}

void AppOwner::showSettings()
{
    if (m_form4)
        m_form4->showSettings();
}

void AppOwner::openEnlarged(bool orthogonal)
{
    m_form2->openFor(orthogonal);
}

void AppOwner::openAnimation()
{
    m_form5->openFromMenu();
}

void AppOwner::endProgram()
{
    // A drawing under way ends at its next check.
    model().StopRequested = true;
    if (m_form4)
        m_form4->askAboutUnsavedColours();
    // Every event loop ends, a box's too; Qt's quit would first ask every window to close,
    // and a refusing settings window would leave the program running without a window.
    QCoreApplication::exit(0);
}

void AppOwner::showAbout()
{
    m_form3->showAbout();
}

QSize AppOwner::turnPictureSize() const
{
    return m_form2->image1()->size();
}

bool AppOwner::showsOrthogonal() const
{
    const ModelState &m = model();
    return m.EnlargeOrthogonal && !m.EnlargeDimetric;
}

void AppOwner::drawTurnFrame()
{
    m_form2->drawTurnFrame();
}

} // namespace vortella

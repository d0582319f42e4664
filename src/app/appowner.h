#pragma once

#include "session/session.h"
#include "session/windowrequests.h"
#include "shell/core/figureturn.h"

#include <memory>

namespace vortella {

class PictureGrip;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class SoundWindow;
class SoundMarkerOverlay;

// Assembles the program: holds the single instances for the whole run, creates the windows,
// hands each the record and the interfaces it uses, and answers what one window asks of
// another. Tests build their own owner with scripted dialogs, so no state leaks from one
// test into another.
class AppOwner : public Session, private WindowRequests, private TurnPicture
{
public:
    AppOwner(Dialogs &dialogs, MessagePump &pump);
    ~AppOwner() override;
    AppOwner(const AppOwner &) = delete;
    AppOwner &operator=(const AppOwner &) = delete;

    // Creates the windows in their order; the main window is shown by the caller.
    void createWindows();

    TForm1 *form1() const { return m_form1.get(); }
    // The enlarged view, hidden until a picture is clicked.
    TForm2 *form2() const { return m_form2.get(); }
    TForm3 *form3() const { return m_form3.get(); }
    TForm4 *form4() const { return m_form4.get(); }
    TForm5 *form5() const { return m_form5.get(); }
    // The sound window, opened by the menu item «Звук» after the four of the main window, and
    // the marker it moves over the main window's pictures.
    SoundWindow *soundWindow() const { return m_sound.get(); }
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

    // The enlarged view's Image1 as the hand turns the main window's view controls from it.
    QSize turnPictureSize() const override;
    bool showsOrthogonal() const override;
    void drawTurnFrame() override;

    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    PictureGrip *m_enlargedGrip = nullptr;  // a child of its Image1
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm4> m_form4;
    std::unique_ptr<TForm5> m_form5;
    // After the main window, so they go before it: the marker paints over its pictures.
    std::unique_ptr<SoundWindow> m_sound;
    std::unique_ptr<SoundMarkerOverlay> m_soundMarker;
};

} // namespace vortella

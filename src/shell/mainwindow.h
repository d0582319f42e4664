#pragma once

#include "forms/formsetup.h"
#include "forms/numberedcontrols.h"
#include "session/mainwindowlink.h"
#include "session/scaleswitch.h"

#include <QColor>
#include <QMainWindow>

#include <initializer_list>
#include <memory>

class QAction;
class QFrame;
class QLineEdit;
class QScrollBar;

namespace vortella {

class Session;
class WindowRequests;
class ImageControl;
class InputValidation;
class PictureGrip;
class ViewTurning;
class RadioGroup;
class UnitFields;
class ViewFields;
enum class ViewControl;

// The main window: the model's inputs, the two pictures and the view controls. Every control
// carries its name as objectName (Edit1, Label33, CheckBox4, ScrollBar1, Button1, Panel1,
// Image1, RadioGroup1, menu items N1, About1, N2, About2).
class MainWindow : public QMainWindow,
               public NumberedControls,
               public MainWindowLink,
               public ScaleSwitch
{
    Q_OBJECT

public:
    MainWindow(Session &session, WindowRequests &windows, QWidget *parent = nullptr);
    ~MainWindow() override;

    RadioGroup *radioGroup1() const { return m_radioGroup1; }
    ImageControl *image1() const { return m_image1; }
    ImageControl *image2() const { return m_image2; }
    // The hand's turning of Image2.
    PictureGrip *image2Grip() const { return m_image2Grip; }
    // The view controls as a gesture on an orthogonal picture moves them, for the enlarged
    // view's picture.
    ViewTurning &viewTurning();

    // The two looks of a field: the window colour for a field that takes input, the grey of
    // a scroll bar for one that does not.
    static QColor windowColor() { return fieldWindowColor(); }
    QColor scrollBarColor() const { return fieldScrollBarColor(); }
    // Enables a field in the window colour, or disables it in grey.
    void setFieldOpen(QLineEdit *field, bool open) { vortella::setFieldOpen(field, open); }

    // The author credit that the keyword "Vortella" in Edit1 shows beneath the pictures.
    static QString creditLine();

    // Build and stop.
    void Button1Click();
    void Button2Click();
    void RestoreBuildButtons();

    // Validation of the inputs into the model, in the order the build calls them. Each either
    // stores its parameter or restores the build buttons and throws InputError (the rules
    // live in InputValidation, which the command-line renderer shares).
    void ValidateA1();
    void ValidateA2();
    void ValidateW1();
    void ValidateW2();
    void ValidateFi1();
    void ValidateFi2();
    void ValidateTmin();
    void ValidateTmax();
    void ValidateStep();

    // Unit switches and the read-only fields of the other unit.
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void Edit3Change();
    void Edit5Change();
    void Edit7Change();
    void Edit9Change();
    void Edit12Change();
    void Edit14Change();
    void Edit16Change();

    // Curve switches, mirrored into the owner's record for the renderers.
    void CheckBox4Click();
    void CheckBox5Click();
    void CheckBox6Click();

    // Scale mode: "Фиксированный" (0) opens the scale controls, "Переменный" (1) greys them.
    void RadioGroup1Click();

    // View controls of the orthogonal picture: the scroll bars store the angle or scale and
    // redraw; the fields move their scroll bars.
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void Edit17Change();
    void Edit18Change();
    void Edit19Change();

    // What the build cycle asks of the window.
    void showStopButton() override;
    void restoreBuildButtons() override { RestoreBuildButtons(); }
    void validateInputs() override;
    void setWaiting(Picture picture, bool waiting) override;
    void enableViewControls() override;
    void setAngleFields(const QString &beta, const QString &alfa) override;
    void setStepInPeriods(const QString &text) override;
    bool fixedScale() const override;
    PictureTarget &picture(Picture picture) override;

    // The lock of the oscilloscope emulation: ScrollBar1..3 and Edit17..19. Opening them again
    // leaves the scale controls as the scale switch wants them.
    void setViewControlsEnabled(bool enabled) override;

    // What the animation window asks besides the build.
    QWidget &mainWidget() override { return *this; }
    void showCredit(const QString &label34, const QString &label33) override;
    void selectVariableScale() override;
    void repaintPictures() override;

    // A click on a picture opens it in the enlarged view window: Image1 the dimetric one,
    // Image2 the orthogonal one.
    void Image1Click();
    void Image2Click();
    // The menu item "Настройки": the settings window, not modal.
    void N1Click();
    // Menu "Анимация": the animation window, once data exist.
    void About1Click();

    // A click into an input field selects its whole text, so typing replaces it.
    void Edit1Click();
    void Edit2Click();
    void Edit3Click();
    void Edit5Click();
    void Edit7Click();
    void Edit9Click();
    void Edit12Click();
    void Edit14Click();
    void Edit16Click();
    void Edit17Click();
    void Edit18Click();
    void Edit19Click();

    // Menu: "Справка" opens the help file beside the program; "About" shows the About window.
    void N2Click();
    void About2Click();

protected:
    // Closing the main window ends the program.
    void closeEvent(QCloseEvent *event) override;

private:
    class Fields;

    void createControls();
    void connectHandlers();
    void FormCreate();

    void buildCycle();
    void openEnlarged(bool orthogonal);

    void switchUnits(bool firstChosen, std::initializer_list<int> firstFields,
                     std::initializer_list<int> firstLabels, std::initializer_list<int> secondFields,
                     std::initializer_list<int> secondLabels);

    // A scroll bar's handler, guarded: ViewFields stores, shows and redraws.
    void viewScrolled(ViewControl control, QScrollBar *bar);

    Session &m_session;
    WindowRequests &m_windows;
    std::unique_ptr<Fields> m_fields;
    std::unique_ptr<InputValidation> m_validation;
    std::unique_ptr<UnitFields> m_unitFields;
    std::unique_ptr<ViewFields> m_viewFields;

    RadioGroup *m_radioGroup1 = nullptr;
    QFrame *m_panel1 = nullptr;
    QFrame *m_panel2 = nullptr;
    ImageControl *m_image1 = nullptr;
    ImageControl *m_image2 = nullptr;
    PictureGrip *m_image2Grip = nullptr;  // a child of Image2
    QAction *m_menuSettings = nullptr;   // N1
    QAction *m_menuAnimation = nullptr;  // About1
    QAction *m_menuHelp = nullptr;       // N2
    QAction *m_menuAbout = nullptr;      // About2
};

} // namespace vortella

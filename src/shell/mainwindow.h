#pragma once

#include "forms/formsetup.h"
#include "lesson/core/lessonform.h"
#include "session/mainwindowlink.h"
#include "session/scaleswitch.h"
#include "shell/core/inputfields.h"
#include "shell/projectorview.h"

#include <QColor>
#include <QMainWindow>
#include <QRect>

#include "hosts/printdialogs.h"
#include "print/core/worksheet.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QTimer;

namespace vortella {

class EditField;
class Session;
class WindowRequests;
class ImageControl;
class InputValidation;
class LessonMenu;
class PictureGrip;
class ViewTurning;
class RadioGroup;
class UnitFields;
class ViewFields;
enum class ViewControl;

// The main window: the model's inputs, the two pictures and the view controls. Every control
// also carries a fixed object name for tests and outside tools (see createControls).
class MainWindow : public QMainWindow,
                   public MainWindowLink,
                   private ProjectorHost,
                   public ScaleSwitch,
                   public LessonForm
{
    Q_OBJECT

public:
    MainWindow(Session &session, WindowRequests &windows, LessonMenu &lessons,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    // The window's caption before a lesson names itself after it.
    static QString programCaption();

    QLineEdit *field(Field which) const;
    QCheckBox *circularBox() const { return m_circularBox; }
    QCheckBox *radiansBox() const { return m_radiansBox; }
    QCheckBox *periodsBox() const { return m_periodsBox; }
    QScrollBar *viewBar(ViewControl control) const;
    RadioGroup *scaleGroup() const { return m_scaleGroup; }
    QLabel *dimetricCaption() const { return m_dimetricCaption; }
    QLabel *orthogonalCaption() const { return m_orthogonalCaption; }
    ImageControl *dimetricPicture() const { return m_dimetricPicture; }
    ImageControl *orthogonalPicture() const { return m_orthogonalPicture; }
    // The hand's turning of the orthogonal picture.
    PictureGrip *orthogonalGrip() const { return m_orthogonalGrip; }

    // Projector mode (the menu item, F11, --projector): the pictures on the whole screen.
    void enterProjector();
    void toggleProjector();
    // Null until projector mode was first entered.
    ProjectorView *projector() const { return m_projector.get(); }
    PictureGrip *projectorGrip() const { return m_projectorGrip.get(); }
    // The parameters in one line, as projector mode shows them.
    QString parameterLine() const override;

    // The window grows: its smallest size is the design size, unless the screen's available
    // area (in client pixels, frame included) is smaller; it opens at the design size, or at
    // what the area has room for, centred in it.
    void fitToScreen(const QRect &available);
    // After a resize both pictures are drawn anew at their size once the resize has rested
    // for an interval (a timer restarted by every resize).
    bool resizeRedrawPending() const;
    void setResizeRedrawInterval(int milliseconds);
    // What the timer runs: both pictures at their new size (nothing without data; later
    // again while a drawing is under way).
    void redrawAfterResize();
    // The view controls as a gesture on an orthogonal picture moves them, for the enlarged
    // view's picture.
    ViewTurning &viewTurning();

    // The two looks of a field: the window colour for a field that takes input, the grey of
    // a scroll bar for one that does not.
    static QColor windowColor() { return fieldWindowColor(); }
    QColor scrollBarColor() const { return fieldScrollBarColor(); }
    // Enables a field in the window colour, or disables it in grey.
    void setFieldOpen(QLineEdit *field, bool open) { vortella::setFieldOpen(field, open); }

    // The author credit that the keyword "Vortella" in the A1 field shows beneath the pictures.
    static QString creditLine();

    // Build and stop.
    void buildClicked();
    // The build after a lesson is opened; angles it states stay without the oscilloscope's
    // angle question.
    void buildLesson(bool anglesStated);
    void stopClicked();

    // Scale mode: "Фиксированный" (0) opens the scale controls, "Переменный" (1) greys them.
    void scaleModeClicked();

    // What the build cycle asks of the window.
    void showStopButton() override;
    void restoreBuildButtons() override;
    void validateInputs() override;
    void setWaiting(Picture picture, bool waiting) override;
    void enableViewControls() override;
    void setAngleFields(const QString &beta, const QString &alfa) override;
    void setStepInPeriods(const QString &text) override;
    bool fixedScale() const override;
    PictureTarget &picture(Picture picture) override;

    // The lock of the oscilloscope emulation: the view scroll bars and fields. Opening them
    // again leaves the scale controls as the scale switch wants them.
    void setViewControlsEnabled(bool enabled) override;

    // What the animation window asks besides the build.
    QWidget &mainWidget() override { return *this; }
    void showCredit(const QString &dimetricText, const QString &orthogonalText) override;
    void selectVariableScale() override;
    void repaintPictures() override;

    // A click on a picture opens it in the enlarged view window.
    void dimetricPictureClicked();
    void orthogonalPictureClicked();
    // Menu "Анимация": the animation window, once data exist.
    void showAnimationWindow();
    // Menu "About": the About window.
    void showAboutWindow();

    // «Рабочий лист…»: the worksheet of the last build as a PDF file; «Печать…» (Ctrl+P) the
    // same through the system's print dialog, «Предварительный просмотр…» in a preview. Each
    // asks the worksheet's choices first.
    void saveWorksheet();
    void printWorksheet();
    void previewWorksheet();
    // Where printing asks its questions; null gives Qt's dialogs again.
    void setPrintDialogs(PrintDialogs *dialogs);

    // The menu «Файл»: its items and the submenu of the examples, the last lessons filled
    // in each time it opens.
    QMenu *examplesMenu() const { return m_examplesMenu; }
    void fileMenuOpening();

    // The window's share of a lesson: the six values in the units their switches choose, the
    // interval and step, the switches, the scale mode and the view fields.
    void capture(Lesson &lesson) const override;
    void apply(const Lesson &lesson) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Closing the main window ends the program.
    void closeEvent(QCloseEvent *event) override;

private:
    class Fields;

    // Handlers that only the window connects.
    // Unit switches and the read-only fields of the other unit.
    void circularFrequencyToggled();
    void radiansToggled();
    void periodsToggled();
    void w1Edited();
    void w2Edited();
    void fi1DegreesEdited();
    void fi2DegreesEdited();
    void tminPeriodsEdited();
    void tmaxPeriodsEdited();
    void stepPeriodsEdited();

    // Curve switches, mirrored into the owner's record for the renderers.
    void showA1Toggled();
    void showA2Toggled();
    void showSumToggled();

    // View controls of the orthogonal picture: the scroll bars store the angle or scale and
    // redraw; the fields move their scroll bars.
    void alfaBarMoved();
    void scaleBarMoved();
    void betaBarMoved();
    void betaFieldEdited();
    void alfaFieldEdited();
    void scaleFieldEdited();

    // The menu item "Настройки": the settings window, not modal.
    void showSettingsWindow();

    // A click into an input field selects its whole text, so typing replaces it.
    void fieldClicked(Field which);

    // Menu: "Справка" opens the help file beside the program.
    void showHelp();

    void createControls();
    void createFileMenu();
    void connectHandlers();
    void setStartValues();

    void buildCycle(bool keepAngles);
    void openEnlarged(bool orthogonal);

    // Opens the fields of the chosen unit with their name and unit labels and greys the others.
    void switchUnits(bool firstChosen, std::initializer_list<Field> firstFields,
                     std::initializer_list<Field> secondFields);

    // A scroll bar's handler, guarded: ViewFields stores, shows and redraws.
    void viewScrolled(ViewControl control);

    Session &m_session;
    WindowRequests &m_windows;
    LessonMenu &m_lessons;
    // The worksheet of the last build with the window's units and the lesson's title; none
    // (and the message said) before a build.
    std::optional<Worksheet> worksheetOfBuild();
    PrintDialogs &printDialogs();

    std::unique_ptr<PrintDialogs> m_realPrintDialogs;
    PrintDialogs *m_printDialogs = nullptr;
    WorksheetOptions m_worksheetOptions;
    std::unique_ptr<Fields> m_fields;
    std::unique_ptr<InputValidation> m_validation;
    std::unique_ptr<UnitFields> m_unitFields;
    std::unique_ptr<ViewFields> m_viewFields;

    // The text fields, and the labels that name a field and give its unit (null where a
    // field has none), by Field.
    std::array<EditField *, kFieldCount> m_fieldEdits{};
    std::array<QLabel *, kFieldCount> m_nameLabels{};
    std::array<QLabel *, kFieldCount> m_unitLabels{};
    QCheckBox *m_circularBox = nullptr;
    QCheckBox *m_radiansBox = nullptr;
    QCheckBox *m_periodsBox = nullptr;
    QCheckBox *m_showA1Box = nullptr;
    QCheckBox *m_showA2Box = nullptr;
    QCheckBox *m_showSumBox = nullptr;
    QPushButton *m_buildButton = nullptr;
    QPushButton *m_stopButton = nullptr;

    QLabel *m_dimetricCaption = nullptr;
    QLabel *m_orthogonalCaption = nullptr;
    QFrame *m_dimetricPanel = nullptr;
    QFrame *m_orthogonalPanel = nullptr;
    ImageControl *m_dimetricPicture = nullptr;
    ImageControl *m_orthogonalPicture = nullptr;
    PictureGrip *m_orthogonalGrip = nullptr;  // a child of the orthogonal picture

    // The pictures' column as the window grows: each control's design geometry and how it
    // follows the growth (see WindowGrowth): moved right with the extra width, down with the
    // pictures above it, wider and taller with the pictures it holds.
    struct GrowingControl
    {
        QWidget *control = nullptr;
        QRect design{};
        bool moveRight = false;
        bool belowDimetric = false;
        bool belowOrthogonal = false;
        bool wider = false;
        bool tallerDimetric = false;
        bool tallerOrthogonal = false;
    };
    std::vector<GrowingControl> m_growing;
    QWidget *m_client = nullptr;
    QSize m_designSize;
    QScrollArea *m_fieldsArea = nullptr;
    QTimer *m_resizeRedrawTimer = nullptr;
    bool m_redrawingResized = false;
    // The view controls are locked: an oscilloscope's trace (or a sweep of them) runs.
    bool m_viewControlsLocked = false;
    void layOutForClient(QSize client);

    // ProjectorHost
    void buildFromProjector() override;
    void projectorLeft() override;
    std::unique_ptr<ProjectorView> m_projector;
    // Ends before the projector's pictures.
    std::unique_ptr<PictureGrip> m_projectorGrip;

    // The view controls: a scroll bar by ViewControl, and the labels beside the fields.
    std::array<QScrollBar *, 3> m_viewBars{};
    QLabel *m_alfaLabel = nullptr;
    QLabel *m_alfaUnitLabel = nullptr;
    QLabel *m_betaLabel = nullptr;
    QLabel *m_betaUnitLabel = nullptr;
    QLabel *m_scaleLabel = nullptr;
    RadioGroup *m_scaleGroup = nullptr;

    QMenu *m_fileMenu = nullptr;
    QMenu *m_examplesMenu = nullptr;
    std::array<QAction *, 8> m_recentItems{};
    QAction *m_recentEnd = nullptr;  // the separator after them
    QAction *m_menuSettings = nullptr;
    QAction *m_menuAnimation = nullptr;
    QAction *m_menuHelp = nullptr;
    QAction *m_menuAbout = nullptr;
};

} // namespace vortella

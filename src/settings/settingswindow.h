#pragma once

#include "lesson/core/lessonform.h"
#include "settings/core/colorsettings.h"
#include "render/colortable.h"
#include "settings/core/deptharrangement.h"
#include "settings/core/drawingchecks.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace vortella {

enum class LessonKey;
class Session;
class ColorChooser;
class EditField;

// The settings window: drawing modes, colours and the time-axis scale. Created hidden once at
// start-up and shown without being modal; closing runs the checks and the colour question and
// hides it. Every control keeps the object name outside tools and tests find it by (see
// setObjectNames).
//
// The six check boxes are the drawing switches: a click (or a tick set by the program) is
// mirrored into DrawingMode at once, so a drawing under way sees it. The numbers reach
// DrawingMode only through the close sequence.
class SettingsWindow : public QWidget, public LessonForm
{
    Q_OBJECT

public:
    explicit SettingsWindow(Session &session, QWidget *parent = nullptr);
    ~SettingsWindow() override;

    // The colour dialog the panels run; Qt's own dialog unless a test replaces it. The window
    // does not take ownership.
    void setColorChooser(ColorChooser *chooser);

    const ColorSettings &colorSettings() const { return *m_colors; }
    bool colorsSaved() const;

    // The menu item "Настройки": shows the window, not modal, with the depth arrangement in
    // force; a window already open comes forward.
    void showSettings();

    // Sets depthOrdered from outside the window, through its check box, as a click would.
    void setDepthOrdered(bool depthOrdered);

    // The colour page's button that brings back the default colours.
    void defaultColorsClicked();

    // The close sequence: the checks in their order, then the colour question. False keeps the
    // window open (a refused field has the focus and its message was shown).
    bool runCloseSequence();

    // The drawing mode's share of a lesson: the six switches and the number fields. Applying
    // ticks the switches and types the numbers, then runs the checks of the close sequence so
    // the drawing takes them, a refusal shown as that sequence shows it (the colours are the
    // user's, no lesson's).
    void capture(Lesson &lesson) const override;
    void apply(const Lesson &lesson) override;

    // The colour question alone, as the program ends: the answer and a failed save (its
    // message shown) end it all the same.
    void askAboutUnsavedColours();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Fields;

    // Handlers.
    // The depth-order, stepwise, oscilloscope and grid boxes: mirrored, and the depth
    // arrangement follows.
    void switchToggled();
    void doubleWidthToggled();
    void tripleWidthToggled();
    // Ok on the mode page and on the scale page.
    void okClicked();
    void colorPanelClicked(ColorTable::Slot slot);
    void distinguishableColorsClicked();
    void saveColorsClicked();
    // A click into a number field selects its whole text, so typing replaces it.
    void fieldClicked(EditField *field);

    // A fixed picture in a lowered panel.
    struct Illustration
    {
        QFrame *frame = nullptr;
        QLabel *picture = nullptr;
    };

    void createControls();
    void createModePage();
    void createColorPage();
    void createScalePage();
    Illustration addIllustration(QWidget *parent, const QString &resource, int x, int y, int w,
                                 int h);
    void setObjectNames();
    void connectHandlers();
    void setStartValues();

    EditField *field(DrawingChecks::Field field) const;
    // The switches by the lesson keys that keep them.
    std::vector<std::pair<LessonKey, QCheckBox *>> switchKeys() const;
    QWidget *depthControl(DepthControl control) const;
    void applyDepthArrangement();
    void mirrorSwitches();
    // The fields' texts become the values in force, those a lesson takes: after every check
    // of them all has passed.
    void acceptTexts();
    void showSlot(ColorTable::Slot slot, ColorSettings::Prefix prefix);

    Session &m_session;
    std::unique_ptr<Fields> m_fields;
    std::unique_ptr<DrawingChecks> m_checks;
    std::unique_ptr<ColorSettings> m_colors;
    std::unique_ptr<ColorChooser> m_qtChooser;
    ColorChooser *m_chooser = nullptr;
    // The colour dialog opens with the colour last chosen in it.
    QColor m_lastChosen = Qt::black;
    bool m_placed = false;
    // The texts of the values in force by field: a text typed is not one until the window
    // has accepted it.
    std::map<int, QString> m_acceptedTexts;

    QTabWidget *m_pages = nullptr;
    QWidget *m_modePage = nullptr;
    QWidget *m_colorPage = nullptr;
    QWidget *m_scalePage = nullptr;

    // The mode page: line width, stepwise drawing, oscilloscope.
    QGroupBox *m_widthGroup = nullptr;
    QCheckBox *m_depthOrderBox = nullptr;
    QLabel *m_depthOrderLabel = nullptr;
    QLabel *m_lineWidthCaption = nullptr;
    EditField *m_lineWidthField = nullptr;
    QLabel *m_thickenCaption = nullptr;
    QCheckBox *m_doubleWidthBox = nullptr;
    QLabel *m_doubleWidthLabel = nullptr;
    QCheckBox *m_tripleWidthBox = nullptr;
    QLabel *m_tripleWidthLabel = nullptr;
    Illustration m_widthPicture;
    QGroupBox *m_stepwiseGroup = nullptr;
    QCheckBox *m_stepwiseBox = nullptr;
    QLabel *m_stepwiseLabel = nullptr;
    QLabel *m_delayCaption = nullptr;
    EditField *m_delayField = nullptr;
    Illustration m_stepwisePicture;
    QGroupBox *m_oscilloscopeGroup = nullptr;
    QCheckBox *m_oscilloscopeBox = nullptr;
    QLabel *m_oscilloscopeLabel = nullptr;
    QCheckBox *m_gridBox = nullptr;
    QLabel *m_gridLabel = nullptr;
    QLabel *m_afterglowCaption = nullptr;
    EditField *m_afterglowField = nullptr;
    QLabel *m_dotDiameterCaption = nullptr;
    EditField *m_dotDiameterField = nullptr;
    Illustration m_oscilloscopePicture;
    QPushButton *m_okButton = nullptr;
    // The caption labels beside the check boxes: a click on one ticks its box.
    std::vector<std::pair<QLabel *, QCheckBox *>> m_boxLabels;

    // The colour page: a panel and a caption per colour slot.
    std::array<QFrame *, ColorTable::SlotCount> m_colorPanels{};
    std::array<QLabel *, ColorTable::SlotCount> m_colorCaptions{};
    QPushButton *m_defaultColorsButton = nullptr;
    QPushButton *m_saveColorsButton = nullptr;
    QPushButton *m_distinguishableColorsButton = nullptr;
    Illustration m_colorPicture;

    // The scale page: the time-axis coefficients.
    QGroupBox *m_scaleGroup = nullptr;
    QLabel *m_dimetricCaption = nullptr;
    EditField *m_dimetricField = nullptr;
    QLabel *m_orthogonalCaption = nullptr;
    EditField *m_orthogonalField = nullptr;
    QPushButton *m_scaleOkButton = nullptr;
    Illustration m_scalePicture;
};

} // namespace vortella

#pragma once

#include "settings/core/colorsettings.h"
#include "settings/core/colortable.h"
#include "forms/numberedcontrols.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QTabWidget;

namespace vortella {

class Session;
class ColorChooser;
class DrawingChecks;

// The settings window: drawing modes, colours and the time-axis scale. Created hidden once at
// start-up and shown without being modal; closing runs the checks and the colour question and
// hides it. Every control carries its name as objectName (CheckBox1, Edit4, Label19, Panel13,
// Image5, Button7, PageControl1, TabSheet2).
//
// The six check boxes are the drawing switches: a click (or a tick set by the program) is
// mirrored into DrawingMode at once, so a drawing under way sees it. The numbers reach
// DrawingMode only through the close sequence.
class SettingsWindow : public QWidget, public NumberedControls
{
    Q_OBJECT

public:
    explicit SettingsWindow(Session &session, QWidget *parent = nullptr);
    ~SettingsWindow() override;

    QFrame *panel(int n) const;
    QLabel *image(int n) const;
    QTabWidget *pageControl() const { return m_pageControl; }

    // The colour panel of a slot: Panel1..Panel7, Panel13.
    static int panelOf(ColorTable::Slot slot);
    static int labelOf(ColorTable::Slot slot);

    // The colour dialog the panels run; Qt's own dialog unless a test replaces it. The window
    // does not take ownership.
    void setColorChooser(ColorChooser *chooser);

    const ColorSettings &colorSettings() const { return *m_colors; }
    bool colorsSaved() const;

    // The menu item "Настройки": shows the window, not modal, with the depth arrangement in
    // force; a window already open comes forward.
    void showSettings();

    // Sets DepthOrdered from outside the window, through its check box, as a click would.
    void setDepthOrdered(bool depthOrdered);

    // Handlers, named after their controls.
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox5Click();
    void Button7Click();
    void Panel1Click(ColorTable::Slot slot);
    void Button1Click();
    void Button2Click();
    // A click into a number field selects its whole text, so typing replaces it.
    void Edit1Click();
    void Edit2Click();
    void Edit3Click();
    void Edit4Click();
    void Edit5Click();
    void Edit6Click();

    // The close sequence: the checks in their order, then the colour question. False keeps the
    // window open (a refused field has the focus and its message was shown).
    bool FormClose();

    // The colour question alone, as the program ends: the answer and a failed save (its
    // message shown) end it all the same.
    void askAboutUnsavedColours();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Fields;

    void createControls();
    void createModePage(QWidget *page);
    void createColorPage(QWidget *page);
    void createScalePage(QWidget *page);
    void addIllustration(QWidget *parent, int panelN, int imageN, int x, int y, int w, int h);
    void connectHandlers();
    void FormCreate();

    void applyDepthArrangement();
    void mirrorSwitches();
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

    QTabWidget *m_pageControl = nullptr;
    NumberedList<QFrame> m_panels{"Panel"};
    NumberedList<QLabel> m_images{"Image"};
};

} // namespace vortella

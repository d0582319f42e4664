// MainWindow: the unit switches and the read-only fields that show each input in the other unit.
// They only display; validation reads the chosen field when the build starts.

#include "shell/mainwindow.h"

#include "shell/core/unitfields.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

namespace vortella {

// ---- Unit switches --------------------------------------------------------------------------

void MainWindow::switchUnits(bool firstChosen, std::initializer_list<int> firstFields,
                         std::initializer_list<int> firstLabels,
                         std::initializer_list<int> secondFields,
                         std::initializer_list<int> secondLabels)
{
    for (int n : firstFields)
        setFieldOpen(edit(n), firstChosen);
    for (int n : firstLabels)
        label(n)->setEnabled(firstChosen);
    for (int n : secondFields)
        setFieldOpen(edit(n), !firstChosen);
    for (int n : secondLabels)
        label(n)->setEnabled(!firstChosen);
}

void MainWindow::CheckBox1Click()
{
    // Circular frequency (w, 2*pi/сек) or hertz (f, Гц); each unit has its own name label.
    switchUnits(checkBox(1)->isChecked(), {3, 5}, {5, 10, 7, 16}, {4, 6}, {6, 12, 8, 17});
}

void MainWindow::CheckBox2Click()
{
    // Radians or degrees; the names fi1, fi2 serve both.
    switchUnits(checkBox(2)->isChecked(), {8, 10}, {21, 23}, {7, 9}, {20, 22});
}

void MainWindow::CheckBox3Click()
{
    // Periods or seconds; the names t нач., t кон., шаг serve both.
    switchUnits(checkBox(3)->isChecked(), {12, 14, 16}, {24, 26, 27}, {11, 13, 15},
                {19, 25, 15});
}

// ---- Derived values (the rules are UnitFields') ----------------------------------------------

void MainWindow::Edit3Change() { m_unitFields->Edit3Change(); }
void MainWindow::Edit5Change() { m_unitFields->Edit5Change(); }
void MainWindow::Edit7Change() { m_unitFields->Edit7Change(); }
void MainWindow::Edit9Change() { m_unitFields->Edit9Change(); }
void MainWindow::Edit12Change() { m_unitFields->Edit12Change(); }
void MainWindow::Edit14Change() { m_unitFields->Edit14Change(); }
void MainWindow::Edit16Change() { m_unitFields->Edit16Change(); }

} // namespace vortella

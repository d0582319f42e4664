// MainWindow: the unit switches and the read-only fields that show each input in the other unit.
// They only display; validation reads the chosen field when the build starts.

#include "shell/mainwindow.h"

#include "shell/core/unitfields.h"

#include "forms/editfield.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

namespace vortella {

// ---- Unit switches --------------------------------------------------------------------------

void MainWindow::switchUnits(bool firstChosen, std::initializer_list<Field> firstFields,
                             std::initializer_list<Field> secondFields)
{
    auto open = [this](Field which, bool on) {
        const auto i = static_cast<size_t>(which);
        setFieldOpen(m_fieldEdits[i], on);
        if (m_nameLabels[i])
            m_nameLabels[i]->setEnabled(on);
        m_unitLabels[i]->setEnabled(on);
    };
    for (Field which : firstFields)
        open(which, firstChosen);
    for (Field which : secondFields)
        open(which, !firstChosen);
}

void MainWindow::circularFrequencyToggled()
{
    // Angular frequency (w, 2*pi/сек) or hertz (f, Гц); each unit has its own name label.
    switchUnits(m_circularBox->isChecked(), {Field::W1, Field::W2}, {Field::F1, Field::F2});
}

void MainWindow::radiansToggled()
{
    // Radians or degrees; the names fi1, fi2 serve both.
    switchUnits(m_radiansBox->isChecked(), {Field::Fi1Radians, Field::Fi2Radians},
                {Field::Fi1Degrees, Field::Fi2Degrees});
}

void MainWindow::periodsToggled()
{
    // Periods or seconds; the names t нач., t кон., шаг serve both.
    switchUnits(m_periodsBox->isChecked(),
                {Field::TminPeriods, Field::TmaxPeriods, Field::StepPeriods},
                {Field::TminSeconds, Field::TmaxSeconds, Field::StepSeconds});
}

// ---- Derived values (the rules are UnitFields') ----------------------------------------------

void MainWindow::w1Edited() { m_unitFields->w1Changed(); }
void MainWindow::w2Edited() { m_unitFields->w2Changed(); }
void MainWindow::fi1DegreesEdited() { m_unitFields->fi1DegreesChanged(); }
void MainWindow::fi2DegreesEdited() { m_unitFields->fi2DegreesChanged(); }
void MainWindow::tminPeriodsEdited() { m_unitFields->tminPeriodsChanged(); }
void MainWindow::tmaxPeriodsEdited() { m_unitFields->tmaxPeriodsChanged(); }
void MainWindow::stepPeriodsEdited() { m_unitFields->stepPeriodsChanged(); }

} // namespace vortella

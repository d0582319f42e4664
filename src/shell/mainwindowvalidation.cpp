// MainWindow: reading the model inputs into ModelState. The rules are InputValidation's, run over
// the window's fields; these are the window's names for them.

#include "shell/mainwindow.h"

#include "base/sharedmessages.h"
#include "shell/core/inputvalidation.h"

namespace vortella {

QString MainWindow::creditLine()
{
    return vortella::creditLine();
}

void MainWindow::validateA1() { m_validation->validateA1(); }
void MainWindow::validateA2() { m_validation->validateA2(); }
void MainWindow::validateW1() { m_validation->validateW1(); }
void MainWindow::validateW2() { m_validation->validateW2(); }
void MainWindow::validateFi1() { m_validation->validateFi1(); }
void MainWindow::validateFi2() { m_validation->validateFi2(); }
void MainWindow::validateTmin() { m_validation->validateTmin(); }
void MainWindow::validateTmax() { m_validation->validateTmax(); }
void MainWindow::validateStep() { m_validation->validateStep(); }

void MainWindow::validateInputs()
{
    m_validation->validateAll();
}

} // namespace vortella

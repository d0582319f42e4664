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

void MainWindow::ValidateA1() { m_validation->ValidateA1(); }
void MainWindow::ValidateA2() { m_validation->ValidateA2(); }
void MainWindow::ValidateW1() { m_validation->ValidateW1(); }
void MainWindow::ValidateW2() { m_validation->ValidateW2(); }
void MainWindow::ValidateFi1() { m_validation->ValidateFi1(); }
void MainWindow::ValidateFi2() { m_validation->ValidateFi2(); }
void MainWindow::ValidateTmin() { m_validation->ValidateTmin(); }
void MainWindow::ValidateTmax() { m_validation->ValidateTmax(); }
void MainWindow::ValidateStep() { m_validation->ValidateStep(); }

void MainWindow::validateInputs()
{
    m_validation->validateAll();
}

} // namespace vortella

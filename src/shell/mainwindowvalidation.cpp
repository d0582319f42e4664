// MainWindow: reading the model inputs into ModelState. The rules are InputValidation's, run over
// the window's fields; the build reaches them through validateInputs.

#include "shell/mainwindow.h"

#include "base/sharedmessages.h"
#include "shell/core/inputvalidation.h"

namespace vortella {

QString MainWindow::creditLine()
{
    return vortella::creditLine();
}

void MainWindow::validateInputs()
{
    m_validation->validateAll();
}

} // namespace vortella

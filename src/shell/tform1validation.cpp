// TForm1: reading the model inputs into ModelState. The rules are InputValidation's, run over
// the window's fields; these are the window's names for them.

#include "shell/tform1.h"

#include "shell/core/inputvalidation.h"

namespace vortella {

QString TForm1::creditLine()
{
    return InputValidation::creditLine();
}

void TForm1::ValidateA1() { m_validation->ValidateA1(); }
void TForm1::ValidateA2() { m_validation->ValidateA2(); }
void TForm1::ValidateW1() { m_validation->ValidateW1(); }
void TForm1::ValidateW2() { m_validation->ValidateW2(); }
void TForm1::ValidateFi1() { m_validation->ValidateFi1(); }
void TForm1::ValidateFi2() { m_validation->ValidateFi2(); }
void TForm1::ValidateTmin() { m_validation->ValidateTmin(); }
void TForm1::ValidateTmax() { m_validation->ValidateTmax(); }
void TForm1::ValidateStep() { m_validation->ValidateStep(); }

void TForm1::validateInputs()
{
    m_validation->validateAll();
}

} // namespace vortella

#pragma once

#include <QString>

namespace vortella {

// Message and confirmation boxes. Texts use "\r" for a line break, as the program stores them.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // A notice with the single button OK.
    virtual void message(const QString &text) = 0;
    // A question with Yes and No; true means Yes.
    virtual bool ask(const QString &text) = 0;
};

} // namespace vortella

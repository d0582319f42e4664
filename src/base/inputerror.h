#pragma once

#include <QString>

#include <exception>

namespace vortella {

// A refusal of the user's input (or of a request the program cannot carry out), carrying the
// Russian message for the message box. Raised inside a handler, caught by the handler guard
// at that handler's entry; it never crosses Qt's event loop.
class InputError : public std::exception
{
public:
    explicit InputError(QString message) : m_message(std::move(message)) {}
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return "vortella::InputError"; }

private:
    QString m_message;
};

} // namespace vortella

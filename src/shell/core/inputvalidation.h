#pragma once

#include <QCoreApplication>
#include <QString>

namespace vortella {

class Dialogs;
enum class Field;
class InputFields;
class MessagePump;
struct ModelState;

// Reads the model inputs into ModelState in internal units (radians per second, radians,
// seconds), in the order the build calls the routines: validateW2 sets the Period that the
// three time routines use. Each routine stores its parameter or restores the build buttons,
// focuses the field and throws InputError with the message in the program's language.
class InputValidation
{
    Q_DECLARE_TR_FUNCTIONS(InputValidation)

public:
    InputValidation(InputFields &fields, ModelState &model, Dialogs &dialogs, MessagePump &pump)
        : m_fields(fields), m_model(model), m_dialogs(dialogs), m_pump(pump)
    {
    }

    void validateA1();
    void validateA2();
    void validateW1();
    void validateW2();
    void validateFi1();
    void validateFi2();
    void validateTmin();
    void validateTmax();
    void validateStep();
    // All nine in the build's order.
    void validateAll();

private:
    struct FieldCheck;

    [[noreturn]] void refuse(Field field, const QString &message);
    void acceptField(const FieldCheck &check, double &target);
    void acceptPhase(Field degreesField, Field radiansField, const QString &emptyMessage,
                     const QString &radiansRange, const QString &degreesRange, double &target);
    void askToReducePoints();

    InputFields &m_fields;
    ModelState &m_model;
    Dialogs &m_dialogs;
    MessagePump &m_pump;
};

} // namespace vortella

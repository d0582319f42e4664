#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace vortella {

class InputFields;
enum class Field;
struct ModelState;

// The read-only fields that show each input in the other unit (f1 and f2 in Hz, the phases in
// radians, the times and the step in seconds), kept up to date by the change handlers of the
// fields in the default unit. The frequency handlers also set Period, the time unit of the fields in periods, to the
// shorter of the two periods; the build later sets it by its own rule. They only display and
// never refuse: a problem shows as "ошибка" or an emptied field.
class UnitFields
{
public:
    // The inputs the main window starts with, in the order it sets them.
    static std::vector<std::pair<Field, QString>> startTexts();

    UnitFields(InputFields &fields, ModelState &model) : m_fields(fields), m_model(model) {}

    void w1Changed();
    void w2Changed();
    void fi1DegreesChanged();
    void fi2DegreesChanged();
    void tminPeriodsChanged();
    void tmaxPeriodsChanged();
    void stepPeriodsChanged();
    // The field's change handler, for a host without widgets; false when the field has none.
    bool fieldChanged(Field field);
    // The fields whose changes have a handler here, in the order the window runs them at its
    // start.
    static const std::vector<Field> &handledFields();

private:
    void showConverted(Field source, Field partner, long double low, long double high,
                       const std::function<long double(long double)> &convert);
    void frequencyChanged(Field own, Field ownPartner, Field other, Field otherPartner);
    void timeChanged(Field source, Field partner);
    void emptySecondsFields();

    InputFields &m_fields;
    ModelState &m_model;
};

} // namespace vortella

#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace vortella {

class InputFields;
struct ModelState;

// The read-only fields that show each input in the other unit (Edit4, Edit6, Edit8, Edit10,
// Edit11, Edit13, Edit15), kept up to date by the change handlers of the fields in the default
// unit. The frequency handlers also set Period, the time unit of the fields in periods, to the
// shorter of the two periods; the build later sets it by its own rule. They only display and
// never refuse: a problem shows as "ошибка" or an emptied field.
class UnitFields
{
public:
    // The inputs the main window starts with (field number, text), in the order it sets them.
    static std::vector<std::pair<int, QString>> startTexts();

    UnitFields(InputFields &fields, ModelState &model) : m_fields(fields), m_model(model) {}

    void Edit3Change();
    void Edit5Change();
    void Edit7Change();
    void Edit9Change();
    void Edit12Change();
    void Edit14Change();
    void Edit16Change();
    // The handler of Edit<field>, for a host without widgets; false when the field has none.
    bool fieldChanged(int field);

private:
    void showConverted(int source, int partner, long double low, long double high,
                       const std::function<long double(long double)> &convert);
    void frequencyChanged(int own, int ownPartner, int other, int otherPartner);
    void timeChanged(int source, int partner);
    void emptySecondsFields();

    InputFields &m_fields;
    ModelState &m_model;
};

} // namespace vortella

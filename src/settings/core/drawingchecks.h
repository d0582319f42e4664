#pragma once

#include <QString>

namespace vortella {

struct DrawingMode;

// The settings window's number fields as its checks see them: the line width, the time-axis
// coefficients (dimetric, orthogonal), the step delay, the afterglow time and the dot
// diameter. The settings window implements it over its widgets, the command-line renderer
// over its options.
class DrawingFields
{
public:
    virtual ~DrawingFields() = default;
    // The text of the field exactly as typed.
    virtual QString text(int field) const = 0;
    // Puts the focus into the field before a refusal.
    virtual void focus(int field) = 0;
};

// The checks of the settings window's close sequence. Each reads its field, and either stores
// the value into DrawingMode or focuses the field and throws InputError with the Russian
// message; a refused value never reaches the record.
class DrawingChecks
{
public:
    enum Field {
        LineWidthField = 1,
        DimTimeCoefField = 2,
        OrtTimeCoefField = 3,
        StepDelayField = 4,
        AfterglowTimeField = 5,
        DotDiameterField = 6,
    };

    // The text a field holds when the settings window is created.
    static QString startText(int field);

    DrawingChecks(DrawingFields &fields, DrawingMode &mode) : m_fields(fields), m_mode(mode) {}

    void validateLineWidth();
    void validateDotDiameter();
    void validateDimTimeCoef();
    void validateOrtTimeCoef();
    void validateStepDelay();
    void validateAfterglowTime();

    // The check of one field, as the close sequence makes it.
    void validate(Field field);

    // The six in the order of the close sequence; the line width only while depthOrdered is
    // false (its field is hidden then). The first refusal ends it, with the values of the
    // checks before it stored.
    void validateAll();

private:
    QString textOf(int field, const QString &emptyMessage);
    [[noreturn]] void refuse(int field, const QString &message);
    int acceptInteger(int field, const QString &emptyMessage, bool wholeNumberHint, int low,
                      int high, const QString &rangeMessage);
    float acceptCoefficient(int field);

    DrawingFields &m_fields;
    DrawingMode &m_mode;
};

} // namespace vortella

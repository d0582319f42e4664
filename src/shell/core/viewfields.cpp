#include "shell/core/viewfields.h"

#include "model/modelstate.h"
#include "platform/core/numberformat.h"
#include "platform/core/numberreader.h"
#include "platform/core/rounding.h"

#include <numbers>

namespace vortella {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// How a field's number maps onto its scroll bar: the bar runs 0..top*scale, inverted for the
// vertical ones, whose position grows downwards.
struct FieldRule
{
    double factor;  // typed number -> model unit
    int top;        // largest value in the field's unit
    bool inverted;
    int scale;      // bar positions per field unit
};

FieldRule ruleOf(ViewControl control)
{
    switch (control) {
    case ViewControl::Alfa:
        return {kDegree, 360, false, 1};
    case ViewControl::Beta:
        return {kDegree, 360, true, 1};
    case ViewControl::Scale:
        break;
    }
    return {1, 2, true, 100};
}

struct Target
{
    double &value;
    bool &set;
};

Target targetOf(ModelState &m, ViewControl control)
{
    switch (control) {
    case ViewControl::Alfa:
        return {m.Alfa, m.AlfaSet};
    case ViewControl::Beta:
        return {m.Beta, m.BetaSet};
    case ViewControl::Scale:
        break;
    }
    return {m.R, m.RSet};
}

} // namespace

int ViewFields::barMaximum(ViewControl control)
{
    const FieldRule rule = ruleOf(control);
    return rule.top * rule.scale;
}

int ViewFields::barStart(ViewControl control)
{
    switch (control) {
    case ViewControl::Alfa:
        return 45;
    case ViewControl::Beta:
        return 360 - 45;
    case ViewControl::Scale:
        break;
    }
    return 200 - 100;
}

QString ViewFields::startText(ViewControl control)
{
    return control == ViewControl::Scale ? QStringLiteral("1") : QStringLiteral("45");
}

void ViewFields::fieldChanged(ViewControl control)
{
    const FieldRule rule = ruleOf(control);
    const auto value = readNumberAsTyped(m_host.viewText(control));
    if (!value) {
        m_host.beep();
        m_host.setViewText(control, QString());
        return;
    }
    targetOf(m_model, control).value = static_cast<double>(*value * rule.factor);
    const int full = rule.top * rule.scale;
    if (*value >= rule.top) {
        m_host.setBarPosition(control, rule.inverted ? 0 : full);
        m_host.setViewText(control, QString::number(rule.top));
    } else if (*value == 0) {
        m_host.setBarPosition(control, rule.inverted ? full : 0);
    } else if (*value > 0) {
        const int steps = static_cast<int>(roundHalfEven(*value * rule.scale));
        m_host.setBarPosition(control, rule.inverted ? full - steps : steps);
    }
}

void ViewFields::barMoved(ViewControl control, int position)
{
    QString shown;
    double value = 0;
    switch (control) {
    case ViewControl::Alfa:
        shown = QString::number(position);
        value = position * kDegree;
        break;
    case ViewControl::Beta: {
        const int degrees = 360 - position;
        shown = QString::number(degrees);
        value = degrees * kDegree;
        break;
    }
    case ViewControl::Scale: {
        const double r = (200 - position) / 100.0;
        shown = formatNumber(r);
        value = r;
        break;
    }
    }
    const Target target = targetOf(m_model, control);
    target.set = true;
    m_host.setViewText(control, shown);
    target.value = value;
}

} // namespace vortella

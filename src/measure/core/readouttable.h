#pragma once

#include "measure/core/readouts.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace vortella::measure {

// The units the readouts are shown in: the main window's three switches and the period that
// times in periods count. The readouts show each value in these units and in the other ones.
struct DisplayUnits
{
    bool circular = true;  // frequencies as w (rad/s), else as f (Hz)
    bool radians = false;  // phases in radians, else in degrees
    bool periods = true;   // times in periods, else in seconds
    double period = 0;     // s, the time unit of the periods; 0 for none (seconds only)
};

// One line of the readouts' table.
struct ReadoutRow
{
    enum class Part { Perpendicular, Parallel };
    Part part = Part::Perpendicular;
    QString key;      // fixed English name, as in the JSON ("ratio", "beatPeriod")
    QString name;     // in the program's language
    QString value;    // in the given units
    QString other;    // in the other units; empty when the value has no unit to change
    QString formula;  // how the value follows from the oscillations
};

// The readouts as rows, texts in the program's language, numbers with its decimal separator
// and six significant digits.
class ReadoutTable
{
    Q_DECLARE_TR_FUNCTIONS(ReadoutTable)

public:
    static std::vector<ReadoutRow> rows(const Readouts &readouts, const DisplayUnits &units);
    // The part's heading: "Перпендикулярное сложение (фигура a1, a2)", "Параллельное ...".
    static QString partTitle(ReadoutRow::Part part);
    // The rows as lines of text under the two headings, each "name: value (other)".
    static QString text(const Readouts &readouts, const DisplayUnits &units);
    // The figure's shape in words, with its ratio ("замкнутая фигура 2 : 3").
    static QString shapeName(const Readouts &readouts);
    // A count of cycles with its noun: "0,5 цикла", "1 цикл", "5 циклов".
    static QString cycles(double count);
    // A count of periods with its noun: "0,5 пер.", "1 пер."; "1 period", "2 periods".
    static QString periods(double count);
    // A number as the readouts show it.
    static QString number(double value);
    // The same, 0 when the value is rounding noise beside the size it belongs to.
    static QString number(double value, double scale);
};

} // namespace vortella::measure

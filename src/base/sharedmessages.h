#pragma once

#include <QString>

namespace vortella {

// The messages more than one window shows, written once: the refusal of a number the field's
// reader cannot read, the offer of a larger time step, the author credit and the refusal to act before the
// first build.

// Where the number message is shown. Each window has always laid it out its own way (the
// blanks around the quoted text, a closing full stop); the words are the same.
enum class NumberLayout {
    MainWindow,           // one blank either side of the text
    MainWindowAmplitude,  // two blanks either side
    Sweep,                // two blanks either side; in English one before, none after
    Settings,             // one blank either side and a full stop
};

// What the field takes. The advice names the decimal separator the reader expects, or, in
// English, says that the field takes whole numbers (the Russian text is the same for all);
// the settings window's width fields add a hint. The main window's fields all take fractions.
enum class NumberKind { Fraction, Whole, WholeWithHint };

// "Внимание! Ошибка ввода числа: <text> Попробуйте использовать\r..." in the program's
// language, quoting the field's text as typed.
QString numberMessage(const QString &text, NumberLayout layout,
                      NumberKind kind = NumberKind::Fraction);

// The end of the questions that offer a larger time step: "<seconds> cек (<periods> периода)
// \r\rУказать другой шаг?". The seconds come rounded as the question shows them.
QString stepQuestionEnd(long double seconds, double periods);
// "<periods> периода)": a whole number of periods takes the plural forms of the language
// ("1 period)" in English); the Russian text is the same either way.
QString periodsClosing(double periods);

// The author credit that the keyword "Vortella" in an A1 field shows beneath the pictures.
QString creditHeading();
QString creditLine();

// "Массив данных не сформирован!\r...": the main window has no samples yet. The Russian text
// (what tests and the Russian interface compare with) and the text in the program's language.
extern const QString kNoDataMessage;
QString noDataMessage();

} // namespace vortella

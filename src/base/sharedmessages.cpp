/*
 * Assembles user messages from tables of Russian source strings, which are translated only when a
 * message is requested. numberMessage picks a table by window layout, then either fills the
 * field's text into one whole sentence or joins heading, text and advice. stepQuestionEnd formats
 * the seconds itself and leaves the periods and the closing bracket to periodsClosing.
 */
#include "base/sharedmessages.h"

#include "base/language.h"
#include "base/numberformat.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace vortella {

namespace {

// Exists only to provide tr() with the context "SharedMessages". The QT_TRANSLATE_NOOP marks below
// name the same context; if the two differed, lookups would miss and the Russian source would be
// shown.
class SharedMessages
{
    Q_DECLARE_TR_FUNCTIONS(SharedMessages)
};

// The comment is part of the translation key: it lets one Russian source have several
// translations. QT_TRANSLATE_NOOP3 expands to a braced pair that fills both fields. A null source
// means the layout has no such text.
struct Text
{
    const char *source;
    const char *comment;
};

// One layout's texts: the heading before the quoted field text, the blanks the code puts
// either side of it, and the advice after it for each separator; for a whole number the whole
// message, the field's text as %1, so that the English can say it in its own word order (with
// and without the width fields' hint).
struct Form
{
    const char *heading;
    const char *gap;
    Text comma;
    Text point;
    Text whole;
    Text wholeWithHint;
};

// Without whole-number texts, numberMessage joins the pieces for this layout whatever the kind.
// The comma and point advice differ only in their comment, so the Russian is identical and a
// translation can name the right separator.
const Form kMainWindow = {
    QT_TRANSLATE_NOOP("SharedMessages", "Внимание! Ошибка ввода числа:"),
    " ",
    QT_TRANSLATE_NOOP3("SharedMessages",
                       "Попробуйте использовать\rв качестве разделителя целой и дробной части "
                       "запятую",
                       "comma expected"),
    QT_TRANSLATE_NOOP3("SharedMessages",
                       "Попробуйте использовать\rв качестве разделителя целой и дробной части "
                       "запятую",
                       "point expected"),
    {nullptr, nullptr},
    {nullptr, nullptr},
};

// The gap is empty because the blanks are inside the strings, where a translation can change them
// on each side separately. With no hint text, WholeWithHint falls back to the plain whole-number
// message.
const Form kSweep = {
    QT_TRANSLATE_NOOP("SharedMessages", "Внимание! Ошибка ввода числа:  "),
    "",
    QT_TRANSLATE_NOOP3("SharedMessages",
                       "  Попробуйте использовать\rв качестве разделителя целой и дробной части "
                       "запятую",
                       "comma expected"),
    QT_TRANSLATE_NOOP3("SharedMessages",
                       "  Попробуйте использовать\rв качестве разделителя целой и дробной части "
                       "запятую",
                       "point expected"),
    QT_TRANSLATE_NOOP3("SharedMessages",
                       "Внимание! Ошибка ввода числа:  %1  Попробуйте использовать\rв качестве "
                       "разделителя целой и дробной части запятую",
                       "whole number expected"),
    {nullptr, nullptr},
};

// The one layout with a hint text. Here too the blanks belong to the strings, so the gap stays
// empty.
const Form kSettings = {
    QT_TRANSLATE_NOOP("SharedMessages", "Внимание! Ошибка ввода числа: "),
    "",
    QT_TRANSLATE_NOOP3("SharedMessages",
                       " Попробуйте использовать\rв качестве разделителя целой и дробной части "
                       "запятую.",
                       "comma expected"),
    QT_TRANSLATE_NOOP3("SharedMessages",
                       " Попробуйте использовать\rв качестве разделителя целой и дробной части "
                       "запятую.",
                       "point expected"),
    QT_TRANSLATE_NOOP3("SharedMessages",
                       "Внимание! Ошибка ввода числа: %1 Попробуйте использовать\rв качестве "
                       "разделителя целой и дробной части запятую.",
                       "whole number expected"),
    QT_TRANSLATE_NOOP3("SharedMessages",
                       "Внимание! Ошибка ввода числа: %1 Попробуйте использовать\rв качестве "
                       "разделителя целой и дробной части запятую.\rВозможно, вы ввели не целое "
                       "число",
                       "whole number expected"),
};

const Form &formOf(NumberLayout layout)
{
    switch (layout) {
    case NumberLayout::Sweep:
        return kSweep;
    case NumberLayout::Settings:
        return kSettings;
    // Both main window layouts share one form; the wider gap of MainWindowAmplitude is chosen in
    // numberMessage.
    default:
        return kMainWindow;
    }
}

// Kept as a plain literal so that the fixed Russian message and the translated one below come from
// the same source.
const char kNoDataSource[] = QT_TRANSLATE_NOOP(
    "SharedMessages",
    "Массив данных не сформирован!\rНажмите клавишу \"Построение изображения\"!");

} // namespace

QString numberMessage(const QString &text, NumberLayout layout, NumberKind kind)
{
    const Form &form = formOf(layout);
    if (kind != NumberKind::Fraction && form.whole.source) {
        const Text &whole = kind == NumberKind::WholeWithHint && form.wholeWithHint.source
                                ? form.wholeWithHint
                                : form.whole;
        // A translation must keep the %1, or the quoted text is lost. The text is inserted by a
        // single arg call, so a "%1" typed by the user is shown as it stands.
        return SharedMessages::tr(whole.source, whole.comment).arg(text);
    }
    const QString gap = layout == NumberLayout::MainWindowAmplitude
                            ? QStringLiteral("  ")
                            : QString::fromLatin1(form.gap);
    // Follows the separator currently set, not the program language, because setDecimalSeparator
    // can make the two differ. Any separator other than the comma gets the point advice.
    const Text &advice = decimalSeparator() == QLatin1Char(',') ? form.comma : form.point;
    return SharedMessages::tr(form.heading) + gap + text + gap
           + SharedMessages::tr(advice.source, advice.comment);
}

QString periodsClosing(double periods)
{
    // The range is tested before the cast because converting a double that does not fit an int is
    // undefined. NaN fails the first comparison and goes to formatNumber, as do fractions and
    // values below 1.
    if (periods >= 1 && periods <= std::numeric_limits<int>::max()
        && periods == std::floor(periods)) {
        const int whole = static_cast<int>(periods);
        // The count passed to tr replaces %n and selects the plural form.
        return SharedMessages::tr("%n периода)", "whole periods", whole);
    }
    // No plural form is selected here: 2.5 gives "2,5 периода)" in Russian.
    return formatNumber(periods) + SharedMessages::tr(" периода)");
}

// The unit is written with a Latin "c", as the program has always shown it.
QString stepQuestionEnd(long double seconds, double periods)
{
    // The bracket opened here is closed by the text from periodsClosing. In Russian, 0.02 seconds
    // and 2 periods give "0,02 cек (2 периода)", then an empty line and the question.
    return formatNumber(seconds) + SharedMessages::tr(" cек (") + periodsClosing(periods)
           + QStringLiteral("\r\r") + SharedMessages::tr("Указать другой шаг?");
}

QString creditHeading()
{
    return SharedMessages::tr("Программа написана");
}

QString creditLine()
{
    return SharedMessages::tr("коллективом Vortella");
}

// Initialised before main runs, when no translator is installed yet, so it holds the Russian
// source in every program language.
const QString kNoDataMessage = QString::fromUtf8(kNoDataSource);

QString noDataMessage()
{
    // Looked up on each call, so the result follows the translator installed at that moment.
    return SharedMessages::tr(kNoDataSource);
}

} // namespace vortella

#include "base/language.h"

#include "platform/systemhooks.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vortella {

namespace {

Language g_language = Language::Russian;
QChar g_separator = QLatin1Char(',');

bool isPlainC(const QByteArray &locale)
{
    return locale == "C" || locale == "POSIX" || locale.startsWith("C.");
}

// "ru_RU.UTF-8", "ru@something", "ru" all name the language "ru".
QByteArray languageCode(const QByteArray &locale)
{
    qsizetype end = 0;
    while (end < locale.size() && locale[end] != '_' && locale[end] != '.' && locale[end] != '@')
        ++end;
    return locale.left(end);
}

// A language the program has texts in, by its code; nothing for any other.
std::optional<Language> ownLanguage(const QByteArray &code)
{
    if (code == "ru")
        return Language::Russian;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

// The language for a system locale that names none of the program's own: in Belarus and
// Kazakhstan Russian is an official language beside the national one and the usual language
// of teaching materials, so a pupil there reads Russian more surely than English.
Language nearestLanguage(const QByteArray &code)
{
    return code == "be" || code == "kk" ? Language::Russian : Language::English;
}

// The translator of each language, created once and swapped in and out.
QTranslator *g_installed = nullptr;

QTranslator *translatorOf(Language language)
{
    static QTranslator *russian = nullptr;
    static QTranslator *english = nullptr;
    QTranslator *&slot = language == Language::Russian ? russian : english;
    if (slot)
        return slot;
    slot = new QTranslator(QCoreApplication::instance());
    const bool loaded =
        language == Language::Russian
            ? slot->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            : slot->load(QStringLiteral(":/i18n/vortella_en.qm"));
    if (!loaded) {
        delete slot;
        slot = nullptr;
    }
    return slot;
}

} // namespace

Language systemLanguage(const EnvironmentReader &environment)
{
    QByteArray locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.isEmpty())
            break;
    }
    // Without a locale of messages, a system that keeps the user's interface language apart
    // (Windows) decides.
    if (locale.isEmpty())
        return languageFromCode(systemhooks::userInterfaceLanguageCode()).value_or(Language::Russian);
    if (isPlainC(locale))
        return Language::Russian;
    // LANGUAGE lists the user's languages in order, as gettext walks it: the first one the
    // program has texts in wins; one it lacks is passed over.
    for (const QByteArray &entry : environment("LANGUAGE").split(':'))
        if (const std::optional<Language> own = ownLanguage(languageCode(entry)))
            return *own;
    const QByteArray code = languageCode(locale);
    return ownLanguage(code).value_or(nearestLanguage(code));
}

std::optional<Language> languageFromCode(const QString &code)
{
    if (code == QLatin1String("ru"))
        return Language::Russian;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

Language programLanguage()
{
    return g_language;
}

void setProgramLanguage(Language language)
{
    g_language = language;
    g_separator = QLatin1Char(language == Language::Russian ? ',' : '.');
}

QChar decimalSeparator()
{
    return g_separator;
}

void setDecimalSeparator(QChar separator)
{
    g_separator = separator;
}

void installTranslations(Language language)
{
    if (!QCoreApplication::instance())
        return;
    QTranslator *wanted = translatorOf(language);
    if (g_installed == wanted)
        return;
    if (g_installed)
        QCoreApplication::removeTranslator(g_installed);
    g_installed = wanted;
    if (wanted)
        QCoreApplication::installTranslator(wanted);
}

} // namespace vortella

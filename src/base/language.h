#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include <functional>
#include <optional>

namespace vortella {

// The language of everything the user reads. Russian is the program's own (its texts are the
// sources of the translation); English comes from the compiled translation in the resources.
enum class Language { Russian, English };

// Reads one environment variable; empty when it is not set.
using EnvironmentReader = std::function<QByteArray(const char *name)>;

// The language the system asks for, by gettext's rules: the locale of messages is the first
// non-empty of LC_ALL, LC_MESSAGES and LANG; when it is "C" or "POSIX" (also "C.UTF-8"), the
// program speaks Russian and LANGUAGE is not read; when it is unset, so does it, except on
// Windows, where the user's interface language decides. Otherwise the first entry of LANGUAGE
// (a colon-separated list) that is Russian or English decides, the others passed over; without
// one, that locale: "ru", "be" or "kk" give Russian, any other English.
Language systemLanguage(const EnvironmentReader &environment);

// "ru" or "en" as given to --lang; nothing for any other text.
std::optional<Language> languageFromCode(const QString &code);

// The language the program runs in, Russian until set; setting it also sets the decimal
// separator of typed and shown numbers (comma in Russian, point in English). Set it before
// the windows are created: they take their texts when they are built.
Language programLanguage();
void setProgramLanguage(Language language);

// The separator the number reader and display use unless given another: the program
// language's, or one set on its own (the command line keeps the comma in English messages).
QChar decimalSeparator();
void setDecimalSeparator(QChar separator);

// Installs the translations of the language into the running application: for English the
// program's own, for Russian Qt's Russian texts of its standard buttons and dialogs. Removes
// the other language's. Needs the application object.
void installTranslations(Language language);

} // namespace vortella

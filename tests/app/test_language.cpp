// Which language the program speaks: the environment by gettext's rules, and --lang over it.

#include "app/commandline.h"
#include "base/language.h"
#include "platform/systemhooks.h"

#include <QMap>
#include <QtTest>

#include <vector>

using namespace vortella;

// Checks how the command line and the environment are read: which language is chosen, which lesson
// file is to be opened, and which arguments are refused with what text. Each of the three tests
// runs over a table of rows and hands them to functions of CommandLine. The environment is a map
// passed in through a callback, so the rows do not depend on the variables of the machine. The one
// thing taken from the real system is its interface language, used where a row sets no locale.
// Language is registered as a metatype so that it can be a column of a table.
Q_DECLARE_METATYPE(vortella::Language)

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void testChoice_data();
    void testChoice();
    void testLessonFile_data();
    void testLessonFile();
    void testRefusal_data();
    void testRefusal();
};

// Each row: the environment ("NAME=value", unset when missing), the program's arguments and
// the language chosen.
void TestLanguage::testChoice_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Language>("language");
    const Language ru = Language::Russian, en = Language::English;

    // With no variable set the row expects Russian, but testChoice() replaces that on a system
    // which reports an interface language of its own.
    QTest::newRow("nothing set") << QStringList{} << QStringList{} << ru;
    QTest::newRow("C") << QStringList{"LANG=C"} << QStringList{} << ru;
    QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << QStringList{} << ru;
    QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << QStringList{} << ru;
    QTest::newRow("empty LANG") << QStringList{"LANG="} << QStringList{} << ru;
    QTest::newRow("ru_RU.UTF-8") << QStringList{"LANG=ru_RU.UTF-8"} << QStringList{} << ru;
    QTest::newRow("ru_UA") << QStringList{"LANG=ru_UA"} << QStringList{} << ru;
    QTest::newRow("en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << QStringList{} << en;
    QTest::newRow("de_DE") << QStringList{"LANG=de_DE"} << QStringList{} << en;
    // The whole code before the underscore counts: "rue" begins with "ru" but is another language,
    // so it gets English.
    QTest::newRow("rue (not ru)") << QStringList{"LANG=rue_UA"} << QStringList{} << en;
    // LC_ALL, then LC_MESSAGES, then LANG: the first one set decides.
    QTest::newRow("LC_ALL over LANG") << QStringList{"LC_ALL=en_US.UTF-8", "LANG=ru_RU.UTF-8"}
                                      << QStringList{} << en;
    // C is a value like any other here: LC_ALL is set, so it decides, and the English LANG is not
    // looked at.
    QTest::newRow("LC_ALL=C over LANG") << QStringList{"LC_ALL=C", "LANG=en_US.UTF-8"}
                                        << QStringList{} << ru;
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=ru_RU.UTF-8", "LANG=en_US.UTF-8"} << QStringList{} << ru;
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << QStringList{"LC_ALL=de_DE", "LC_MESSAGES=ru_RU"} << QStringList{} << en;
    // LANGUAGE's first entry goes before them, unless the locale is C.
    QTest::newRow("LANGUAGE=ru:en, LANG=en_US")
        << QStringList{"LANGUAGE=ru:en", "LANG=en_US.UTF-8"} << QStringList{} << ru;
    QTest::newRow("LANGUAGE=en, LANG=ru_RU")
        << QStringList{"LANGUAGE=en", "LANG=ru_RU.UTF-8"} << QStringList{} << en;
    QTest::newRow("LANGUAGE=:ru, LANG=de_DE (empty entry skipped)")
        << QStringList{"LANGUAGE=:ru", "LANG=de_DE"} << QStringList{} << ru;
    QTest::newRow("LANGUAGE=en with the C locale")
        << QStringList{"LANGUAGE=en", "LANG=C"} << QStringList{} << ru;
    // Without a locale variable the case is treated like the C locale, so LANGUAGE alone does not
    // select English.
    QTest::newRow("LANGUAGE=en, nothing else") << QStringList{"LANGUAGE=en"} << QStringList{}
                                               << ru;
    // The list is walked to the first language the program has, as gettext walks it.
    QTest::newRow("LANGUAGE=uk:ru, LANG=uk_UA")
        << QStringList{"LANGUAGE=uk:ru", "LANG=uk_UA.UTF-8"} << QStringList{} << ru;
    // The program has neither German nor French, so the walk goes on to en_GB, whose language part
    // is enough for English.
    QTest::newRow("LANGUAGE=de_DE:fr:en_GB, LANG=ru_RU")
        << QStringList{"LANGUAGE=de_DE:fr:en_GB", "LANG=ru_RU.UTF-8"} << QStringList{} << en;
    // When no entry of the list fits, the locale decides after all, here ru_RU.
    QTest::newRow("LANGUAGE=uk:de with none of them, LANG=ru_RU")
        << QStringList{"LANGUAGE=uk:de", "LANG=ru_RU.UTF-8"} << QStringList{} << ru;
    // LANG=be_BY alone would give Russian, but "be" in the list does not count as Russian. The
    // walk moves on and finds "en" before the locale is asked.
    QTest::newRow("LANGUAGE=be:en takes the listed English")
        << QStringList{"LANGUAGE=be:en", "LANG=be_BY.UTF-8"} << QStringList{} << en;
    // Belarus and Kazakhstan: Russian is an official language there.
    QTest::newRow("be_BY") << QStringList{"LANG=be_BY.UTF-8"} << QStringList{} << ru;
    QTest::newRow("kk_KZ") << QStringList{"LC_MESSAGES=kk_KZ.UTF-8"} << QStringList{} << ru;
    // Compare ru_UA above: the language decides, not the country, so Ukrainian gets English while
    // Russian in Ukraine gets Russian.
    QTest::newRow("uk_UA") << QStringList{"LANG=uk_UA.UTF-8"} << QStringList{} << en;
    QTest::newRow("LANGUAGE=kk alone, LANG=kk_KZ")
        << QStringList{"LANGUAGE=kk", "LANG=kk_KZ.UTF-8"} << QStringList{} << ru;
    // --lang over all of them; another value is no choice (the command line refuses it).
    QTest::newRow("--lang en over ru_RU") << QStringList{"LANG=ru_RU.UTF-8"}
                                          << QStringList{"--lang", "en"} << en;
    QTest::newRow("--lang ru over en_US") << QStringList{"LANG=en_US.UTF-8"}
                                          << QStringList{"--lang", "ru"} << ru;
    QTest::newRow("--lang=en over C") << QStringList{"LANG=C"} << QStringList{"--lang=en"} << en;
    QTest::newRow("--lang ru over LANGUAGE=en")
        << QStringList{"LANGUAGE=en", "LC_ALL=en_US.UTF-8"} << QStringList{"--lang", "ru"} << ru;
    // "de" is ignored at this point, so the choice falls back to LANG as if no option had been
    // given.
    QTest::newRow("--lang de leaves the system's") << QStringList{"LANG=en_US.UTF-8"}
                                                   << QStringList{"--lang", "de"} << en;
    // The choice is made from the raw arguments, where Qt's own options still stand, so they have
    // to be passed over on both sides of --lang.
    QTest::newRow("Qt's options around it") << QStringList{"LANG=ru_RU.UTF-8"}
                                            << QStringList{"-reverse", "--lang", "en", "-style",
                                                           "Fusion"}
                                            << en;
}

void TestLanguage::testChoice()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(Language, language);

    QMap<QByteArray, QByteArray> variables;
    for (const QString &entry : environment) {
        // The split is at the first '='. "LANG=" stores an empty value, which testChoice() treats
        // like a missing one.
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        variables[entry.left(eq).toLatin1()] = entry.mid(eq + 1).toLatin1();
    }
    std::vector<QByteArray> bytes{QByteArrayLiteral("vortella")};
    for (const QString &argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    // The pointers lead into the arrays held by bytes, so that vector must be complete before this
    // loop and stay unchanged until the call. The loop takes references, since data() of a copy
    // would point to memory that is gone after each turn.
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    // C programs expect a null pointer after the last argument. It is not counted: the size passed
    // below is that of bytes.
    argv.push_back(nullptr);

    // Without a locale of messages, a system that keeps the user's interface language apart
    // (Windows) decides where no --lang does.
    const bool noLocale = variables.value("LC_ALL").isEmpty()
                          && variables.value("LC_MESSAGES").isEmpty()
                          && variables.value("LANG").isEmpty();
    // The expected language is replaced by the one of the system's interface, if it reports one
    // the program knows; otherwise value_or() keeps the row's. Rows with --lang keep theirs,
    // because the option comes before the system.
    if (noLocale && !arguments.contains(QStringLiteral("--lang")))
        language = languageFromCode(systemhooks::userInterfaceLanguageCode()).value_or(language);
    // The callback looks each name up in the row's map and returns an empty array for a name that
    // is not there.
    const Language chosen = CommandLine::chosenLanguage(
        static_cast<int>(bytes.size()), argv.data(),
        [&](const char *name) { return variables.value(QByteArray(name)); });
    QCOMPARE(chosen, language);
}

// The lesson to open: the first argument that is no option, after Qt has taken its own.
void TestLanguage::testLessonFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::newRow("none") << QStringList{} << QString();
    // The blank is part of one argument, so the path must come back whole.
    QTest::newRow("a file") << QStringList{"/tmp/a b.vortella"} << "/tmp/a b.vortella";
    // "en" is the value of --lang and must not be taken for the file, though it comes first among
    // the words without a dash.
    QTest::newRow("after --lang en") << QStringList{"--lang", "en", "x.vortella"} << "x.vortella";
    QTest::newRow("before --lang=ru") << QStringList{"x.vortella", "--lang=ru"} << "x.vortella";
    QTest::newRow("the language is no file") << QStringList{"--lang", "en"} << QString();
    // After "--" nothing is an option any more, so a name that begins with a dash is a file.
    QTest::newRow("after --") << QStringList{"--", "-dash.vortella"} << "-dash.vortella";
    // --projector takes no value, so the word after it is the file, unlike the word after --lang.
    QTest::newRow("after --projector") << QStringList{"--projector", "x.vortella"} << "x.vortella";
}

void TestLanguage::testLessonFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    // The list starts with the program's name, as the arguments of a real start do; without it the
    // first argument would be taken for the name.
    QCOMPARE(CommandLine::lessonFile(QStringList{"vortella"} + arguments), file);
    // The projector mode is checked on the same rows. Its expected value comes from the row's
    // arguments, so the table needs no column for it.
    QCOMPARE(CommandLine::projector(QStringList{"vortella"} + arguments),
             arguments.contains(QStringLiteral("--projector")));
}

// What Qt left of the arguments: the program's own pass, anything else is refused with its
// reason (the program then ends with exit status 2).
void TestLanguage::testRefusal_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");  // empty: accepted
    QTest::newRow("nothing") << QStringList{} << QString();
    QTest::newRow("a file and --lang") << QStringList{"x.vortella", "--lang", "en"} << QString();
    // A single dash before the long name is accepted too, and is not split into one-letter
    // options.
    QTest::newRow("-lang=ru, one dash") << QStringList{"-lang=ru"} << QString();
    QTest::newRow("a dash file after --") << QStringList{"--", "-x.vortella"} << QString();
    QTest::newRow("--projector") << QStringList{"--projector", "x.vortella"} << QString();
    QTest::newRow("--projector=1") << QStringList{"--projector=1"}
                                   << "Unexpected value after '--projector'.";
    QTest::newRow("--bogus") << QStringList{"--bogus"} << "unknown option --bogus";
    QTest::newRow("-x") << QStringList{"x.vortella", "-x"} << "unknown option -x";
    // The message names the option without its value: "--bogus", not "--bogus=1".
    QTest::newRow("--bogus=1") << QStringList{"--bogus=1"} << "unknown option --bogus";
    // Unlike "-x" above, this argument looks like a lesson file, so the reason also explains how
    // to pass such a name.
    QTest::newRow("a dash file")
        << QStringList{"-x.vortella"}
        << "unknown option -x.vortella (a file whose name begins with - goes after --: "
           "vortella -- -x.vortella)";
    // Both names are quoted in the reason, so the user sees which two arguments were taken for
    // files.
    QTest::newRow("a second file") << QStringList{"a.vortella", "b.vortella"}
                                   << "one lesson file at most, not \"a.vortella\" and \"b.vortella\"";
    QTest::newRow("--lang without a value") << QStringList{"--lang"}
                                            << "Missing value after '--lang'.";
}

void TestLanguage::testRefusal()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    // The table holds only the reason; the frame round it is added here. "unknown option --bogus"
    // becomes "vortella: unknown option --bogus", a line break, and the hint about --help.
    // Accepted arguments must give an entirely empty text, without the frame.
    const QString expected =
        reason.isEmpty() ? QString()
                         : QStringLiteral("vortella: %1\nTry 'vortella --help'.\n").arg(reason);
    QCOMPARE(CommandLine::refusal(QStringList{"vortella"} + arguments), expected);
}

// No widget is used here, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"

/*
 * Turns the bytes of a lesson file into a Lesson, or throws LessonError at the first fault, so a
 * caller gets a complete lesson or none. Disk and content are handled apart: read sorts out
 * failures of the file itself, and parse works on text alone, which lets LessonWriter::save test
 * its own output by the same rules. The stages of parse depend on their order: encoding, format
 * number, structure of the lines, single values, then values that exclude each other. Lines that
 * can be passed over become notices kept in the lesson; a fault leaves through refuseFile or
 * refuseLine.
 */
#include "lesson/core/lessonreader.h"

#include "animation/core/sweepfields.h"
#include "lesson/core/lessonerror.h"
#include "lesson/core/lessonfields.h"
#include "files/inifile.h"
#include "base/numberreader.h"
#include "settings/core/drawingchecks.h"
#include "render/drawingmode.h"
#include "sound/core/soundchecks.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <map>
#include <vector>

namespace vortella {

namespace {

const QString kLessonSection = QStringLiteral("Lesson");

// One drawing value in the settings window's field, the others at their start texts.
class OneDrawingField : public DrawingFields
{
public:
    OneDrawingField(int field, const QString &text) : m_field(field), m_text(text) {}
    QString text(int field) const override
    {
        // A check that also looks at another field finds that field's start text, so the verdict
        // concerns this one value.
        return field == m_field ? m_text : DrawingChecks::startText(field);
    }
    // No window stands behind these texts, so a request to move the focus has nothing to do.
    void focus(int) override {}

private:
    int m_field;
    QString m_text;
};

// Runs the settings window's own check on one value, so the file and the window share one set of
// limits. Whatever the check stores in scratch is dropped on return; what counts is whether it
// throws.
void checkDrawingValue(DrawingChecks::Field field, const QString &text)
{
    OneDrawingField fields(field, text);
    DrawingMode scratch;
    DrawingChecks(fields, scratch).validate(field);
}

// The checks a value's own field makes, with the field's message; the number is read
// already. Throws InputError.
void checkFieldRange(LessonKey key, const QString &fieldText, long double number)
{
    // The two tables are asked first, then the sound keys. A key found in none of them passes with
    // no range check at all, so a new number key needs a table entry or a case here if its value
    // can be judged alone.
    if (const auto field = lessonfields::drawingField(key)) {
        checkDrawingValue(*field, fieldText);
        return;
    }
    if (const auto field = lessonfields::sweepField(key)) {
        sweepfields::checkValue(*field, number);
        return;
    }
    switch (key) {
    case LessonKey::SoundPitch:
        soundchecks::readPitch(fieldText);
        return;
    case LessonKey::SoundDuration:
        soundchecks::readSeconds(fieldText);
        return;
    case LessonKey::SoundVolume:
        soundchecks::readVolumePercent(fieldText);
        return;
    default:
        return;
    }
}

// Whether following the links from path comes back to one of them.
bool symlinkLoops(const QString &path)
{
    // Each link passed is remembered by its absolute path. With a -> b -> a the list grows to a,
    // b, and the second visit to a returns true; a chain that ends at a missing file leaves the
    // loop, since that name is no link.
    QStringList seen;
    QFileInfo link(path);
    while (link.isSymLink()) {
        const QString at = link.absoluteFilePath();
        if (seen.contains(at))
            return true;
        seen << at;
        link = QFileInfo(link.symLinkTarget());
    }
    return false;
}

QString displayName(const QString &name)
{
    return QDir::toNativeSeparators(name);
}

// Never returns, which is why the failing cases of the switch in read need no break. The '\r'
// parts the heading from the fault, and LessonWriter::save cuts the message there to put its own
// heading on top.
[[noreturn]] void refuseFile(const QString &name, const QString &fault)
{
    throw LessonError(LessonReader::notOpened(name) + QLatin1Char('\r') + fault);
}

[[noreturn]] void refuseLine(const QString &name, int line, const QString &fault)
{
    // The fault goes in last because it may quote the file: a "%1" inside it would be filled by
    // any later arg().
    throw LessonError(LessonReader::notOpened(name) + QLatin1Char('\r')
                      + LessonReader::tr("Строка %1: %2").arg(line).arg(fault));
}

// The line of the first byte that has no place in a text: a NUL or another control
// character besides tab and line ends; 0 when there is none.
int firstControlLine(const QByteArray &text)
{
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || (c == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n')))
            ++line;
        else if (c < 0x20 && c != '\t' && c != '\r')
            return line;
        else if (c == 0x7f)
            return line;
    }
    return 0;
}

// The line of the first byte that is not UTF-8; 0 when there is none.
int firstNonUtf8Line(const QByteArray &text)
{
    // Stateless makes a sequence cut off at the end of a piece an error of that piece instead of
    // carrying it into the next, so the fault is reported on its own line. Splitting at '\n' cuts
    // no character, as that byte never occurs inside a longer UTF-8 sequence.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    int line = 1;
    qsizetype from = 0;
    // An index equal to the size is still let in: it stands for the empty last line, and the step
    // past it ends the loop.
    while (from <= text.size()) {
        qsizetype end = text.indexOf('\n', from);
        if (end < 0)
            end = text.size();
        const QString decoded = decoder.decode(QByteArrayView(text).sliced(from, end - from));
        if (decoder.hasError())
            return line;
        from = end + 1;
        ++line;
    }
    return 0;
}

// A text of two-byte units without a byte-order mark: Latin letters and digits with a NUL
// beside every other one.
bool looksLikeUtf16(const QByteArray &text)
{
    const qsizetype nuls = text.count('\0');
    // Pure Latin text has a NUL in half its bytes; a third is enough here, so that some letters
    // without a NUL byte may be mixed in. Twelve bytes with four NULs just qualify (4 * 3 >= 12).
    return text.size() >= 4 && nuls * 3 >= text.size();
}

// "\n" in a stored text is a line break, "\t" a tab, "\s" a blank (kept where the reading
// would trim it: at either end), "\\" a backslash; before any other character the backslash
// only keeps that character.
QString unescaped(const QString &stored)
{
    QString text;
    text.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        // The character after a backslash is consumed with it, so a doubled backslash followed by
        // n gives a backslash and an n, not a line break. A backslash at the very end has nothing
        // to act on and is kept. LessonWriter's escaped is the counterpart: a new escape has to be
        // added to both.
        if (stored[i] == QLatin1Char('\\') && i + 1 < stored.size()) {
            const QChar next = stored[++i];
            if (next == QLatin1Char('n'))
                text += QLatin1Char('\n');
            else if (next == QLatin1Char('t'))
                text += QLatin1Char('\t');
            else if (next == QLatin1Char('s'))
                text += QLatin1Char(' ');
            else
                text += next;
        } else {
            text += stored[i];
        }
    }
    return text;
}

// The keys of [Lesson], which Lesson::info isn't asked for. A text key added to parse must be
// added here too, or it would be read and still reported as unknown.
const char *const kTextKeys[] = {"Format", "Title", "Title[en]", "Note", "Note[en]"};

// Case does not count in section and key names, unlike in the values true, false and the channel
// names, which parse compares exactly.
bool sameName(const QByteArray &a, const char *b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether this version reads a key of that name in the section.
bool knownKey(const QByteArray &section, const QByteArray &key)
{
    if (sameName(section, "Lesson")) {
        for (const char *name : kTextKeys) {
            if (sameName(key, name))
                return true;
        }
        return false;
    }
    for (int k = 0; k < kLessonKeyCount; ++k) {
        const Lesson::KeyInfo &info = Lesson::info(static_cast<LessonKey>(k));
        if (sameName(section, info.section) && sameName(key, info.name))
            return true;
    }
    return false;
}

// Has to cover each section that Lesson::info names: one left out would be announced as not read,
// and its keys would escape the test for duplicates, although parse still looks them up.
bool knownSection(const QByteArray &section)
{
    for (const char *name : {"Lesson", "Oscillations", "View", "Drawing", "Sweep", "Sound"}) {
        if (sameName(section, name))
            return true;
    }
    return false;
}

// A line quoted in a notice: its start where it is long.
QString quoted(const QByteArray &line)
{
    constexpr qsizetype kMaxChars = 40;
    const QString text = QString::fromUtf8(line);
    // The cut is made after decoding, so it counts characters rather than bytes and splits no
    // Cyrillic letter. Forty characters stay whole; of forty-one the first forty are shown with
    // the ellipsis.
    return text.size() > kMaxChars ? text.left(kMaxChars) + QStringLiteral("…") : text;
}

// Every line the reading passes over, as a notice, and a key given twice refused: the first
// would win unseen.
QStringList checkStructure(const IniFile &ini, const QString &name)
{
    QStringList notices;
    auto notice = [&](int line, const QString &text) {
        notices << LessonReader::tr("Строка %1: %2").arg(line).arg(text);
    };
    QByteArray section;
    bool inSection = false;
    std::map<QByteArray, int> seen;  // "section\nkey" in lower case: its first line
    for (const IniFile::Entry &e : ini.entries()) {
        switch (e.kind) {
        case IniFile::Entry::Kind::Header:
            section = e.name;
            inSection = true;
            if (!knownSection(section))
                notice(e.line, LessonReader::tr("раздел [%1] этой версии неизвестен, его ключи не "
                                                "прочитаны.")
                                   .arg(QString::fromUtf8(section)));
            break;
        case IniFile::Entry::Kind::Key: {
            if (!inSection) {
                notice(e.line, LessonReader::tr("ключ %1 стоит до первого раздела и не прочитан.")
                                   .arg(QString::fromUtf8(e.name)));
                break;
            }
            // The header has already brought one notice for the whole section, so its keys add
            // none.
            if (!knownSection(section))
                break;
            if (!knownKey(section, e.name)) {
                notice(e.line, LessonReader::tr("ключ %1 в разделе [%2] этой версии неизвестен.")
                                   .arg(QString::fromUtf8(e.name), QString::fromUtf8(section)));
                break;
            }
            // Lower case makes "[Lesson] Title" and "[lesson] title" the same key, and the
            // section's name rather than its header counts, so a repeat under a second header of
            // that name is found as well.
            const QByteArray id = section.toLower() + '\n' + e.name.toLower();
            // emplace leaves an existing entry alone, so on a repeat first->second is still the
            // line of the first one.
            const auto [first, fresh] = seen.emplace(id, e.line);
            if (!fresh)
                refuseLine(name, e.line,
                           LessonReader::tr("ключ %1 в разделе [%2] задан дважды: в строках %3 "
                                            "и %4. Оставьте одну из них.")
                               .arg(QString::fromUtf8(e.name), QString::fromUtf8(section))
                               .arg(first->second)
                               .arg(e.line));
            break;
        }
        case IniFile::Entry::Kind::Other:
            // A line without "=" is not fatal: typically it is the rest of a note broken over
            // several lines, and the lesson opens without it.
            notice(e.line, LessonReader::tr("строка «%1» не понята: в ней нет знака «=» (текст "
                                            "пояснения пишется в одну строку, перенос — %2).")
                               .arg(quoted(e.name), QStringLiteral("\\n")));
            break;
        }
    }
    return notices;
}

// The text as UTF-8: a UTF-16 text with its byte-order mark converted, any other kept.
QByteArray asUtf8(const QByteArray &text, const QString &name)
{
    // FF FE marks little-endian units, FE FF big-endian ones; FF FE 41 00 becomes "A". The mark
    // itself is cut off before decoding.
    const bool little = text.startsWith("\xFF\xFE");
    if (!little && !text.startsWith("\xFE\xFF"))
        return text;
    QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(QByteArrayView(text).sliced(2));
    if (decoder.hasError())
        refuseFile(name, LessonReader::tr("файл начинается как текст UTF-16, но не является им "
                                          "целиком. Сохраните его в кодировке UTF-8."));
    return decoded.toUtf8();
}

} // namespace

QString LessonReader::notOpened(const QString &name)
{
    return tr("Урок %1 не открыт.").arg(displayName(name));
}

// The value, key and message are filled in by one arg() call, so a "%" sequence inside one of them
// is not taken for a place to fill.
QString LessonReader::refusedValue(const QString &name, int line, const QString &key,
                                  const QString &value, const QString &message)
{
    return notOpened(name) + QLatin1Char('\r')
           + tr("Строка %1: %2").arg(line).arg(tr("значение %1 ключа %2:\r%3").arg(value, key, message));
}

// The line comes from checkStructure and already starts with its number, so just the file's name
// is put before it.
QString LessonReader::notUnderstood(const QString &name, const QString &line)
{
    return tr("Урок %1: %2").arg(displayName(name), line);
}

Lesson LessonReader::read(const QString &path)
{
    IniFile::ReadStatus status = IniFile::ReadStatus::Read;
    const IniFile file = IniFile::read(path, Lesson::kMaxFileBytes, &status);
    switch (status) {
    case IniFile::ReadStatus::Read:
        break;
    case IniFile::ReadStatus::Missing:
        // A link whose target is gone also counts as missing; the user is told it is a link, since
        // the name is still visible in its folder.
        if (QFileInfo(path).isSymLink())
            refuseFile(path, symlinkLoops(path)
                                 ? tr("Это ссылка, и ссылки замкнуты в круг: ни одна не ведёт "
                                      "к файлу.")
                                 : tr("Это ссылка на файл, которого нет: он удалён, "
                                      "переименован или перенесён."));
        refuseFile(path, tr("Такого файла нет: он удалён, переименован или перенесён."));
    case IniFile::ReadStatus::NotAFile:
        refuseFile(path, QFileInfo(path).isDir() ? tr("Это папка, а не файл урока.")
                                                 : tr("Это не обычный файл."));
    case IniFile::ReadStatus::TooLarge:
        refuseFile(path, tr("Файл больше 1 МБ: это не файл урока."));
    case IniFile::ReadStatus::Unreadable:
        refuseFile(path, tr("Файл не удалось прочитать: нет прав на чтение или ошибка диска."));
    }
    return parse(file.text(), path);
}

Lesson LessonReader::parse(const QByteArray &text, const QString &name)
{
    // read has limited a file already; this bounds text handed straight to parse. Exactly
    // kMaxFileBytes is still accepted.
    if (text.size() > Lesson::kMaxFileBytes)
        refuseFile(name, tr("Файл больше 1 МБ: это не файл урока."));
    // Conversion comes first, as UTF-16 is full of NULs that the next test would refuse. That test
    // precedes the UTF-8 one because a NUL is valid UTF-8 and would pass there.
    const QByteArray utf8 = asUtf8(text, name);
    if (const int line = firstControlLine(utf8)) {
        if (looksLikeUtf16(utf8))
            refuseFile(name, tr("Текст в кодировке UTF-16 без метки порядка байтов. Сохраните "
                                "файл в кодировке UTF-8."));
        refuseLine(name, line, tr("двоичные данные: это не текстовый файл урока."));
    }
    if (const int line = firstNonUtf8Line(utf8))
        refuseLine(name, line, tr("текст не в кодировке UTF-8 (возможно, в Windows-1251). "
                                  "Сохраните файл в кодировке UTF-8."));

    const IniFile ini(utf8);
    const auto format = ini.value(kLessonSection, QStringLiteral("Format"));
    // Looked up before it is known whether the key exists, but used only once format has been
    // found.
    const int formatLine =
        ini.lineNumbers({{kLessonSection, QStringLiteral("Format")}}).front();
    if (!format)
        refuseFile(name, tr("Это не файл урока Vortella: в нём нет раздела [Lesson] с ключом "
                            "Format."));
    const auto version = readInteger(QString::fromUtf8(*format));
    if (!version || *version < 1)
        refuseLine(name, formatLine,
                   tr("номер формата «%1» должен быть целым числом от 1.")
                       .arg(QString::fromUtf8(*format)));
    // Tested before checkStructure, so that a newer file is met with the advice to update and not
    // with complaints about its lines.
    if (*version > Lesson::kFormatVersion)
        refuseLine(name, formatLine,
                   tr("файл записан более новой версией программы (формат %1, эта версия "
                      "читает форматы до %2). Обновите программу.")
                       .arg(*version)
                       .arg(Lesson::kFormatVersion));

    Lesson lesson;
    // LessonWriter::text edits this text in place, which keeps comments and unknown keys. As it is
    // the converted text, a lesson read from UTF-16 is written back as UTF-8.
    lesson.source = utf8;
    lesson.notUnderstood = checkStructure(ini, name);

    // values and lines below run parallel to this list: first the lesson keys at their LessonKey
    // index, then Title, Title[en], Note and Note[en] from kLessonKeyCount on. The loop at the end
    // counts on that order.
    std::vector<IniFile::Key> keys;
    for (int k = 0; k < kLessonKeyCount; ++k) {
        const Lesson::KeyInfo &info = Lesson::info(static_cast<LessonKey>(k));
        keys.push_back({QLatin1String(info.section), QLatin1String(info.name)});
    }
    const char *const texts[] = {"Title", "Title[en]", "Note", "Note[en]"};
    for (const char *key : texts)
        keys.push_back({kLessonSection, QLatin1String(key)});
    const auto values = ini.values(keys);
    const auto lines = ini.lineNumbers(keys);

    for (int k = 0; k < kLessonKeyCount; ++k) {
        // An absent key stays unset, which is different from a key given with an empty value.
        if (!values[k])
            continue;
        const auto key = static_cast<LessonKey>(k);
        lesson.lines[k] = lines[k];
        const Lesson::KeyInfo &info = Lesson::info(key);
        const QString value = QString::fromUtf8(*values[k]);
        const QString keyName = QStringLiteral("[%1] %2").arg(QLatin1String(info.section),
                                                              QLatin1String(info.name));
        switch (info.kind) {
        case Lesson::Kind::Switch:
            if (value != QLatin1String("true") && value != QLatin1String("false"))
                refuseLine(name, lines[k],
                           tr("ключ %1 принимает true или false, а не «%2».").arg(keyName, value));
            break;
        case Lesson::Kind::Channels: {
            bool known = false;
            for (const char *channel : Lesson::kChannelNames)
                known = known || value == QLatin1String(channel);
            if (!known)
                refuseLine(name, lines[k],
                           tr("ключ %1 принимает stereo, sum, a1 или a2, а не «%2».")
                               .arg(keyName, value));
            break;
        }
        // The exemption for empty values rests on the sweep's start and end keys lying together in
        // LessonKey, from SweepA1Start to SweepFi2End. Its break leads to the set after the
        // switch, so the empty text is stored; for a key outside that range an empty value has to
        // pass the number test.
        case Lesson::Kind::Number: {
            // A sweep field may be empty, as in its window.
            if (value.isEmpty() && k >= Lesson::index(LessonKey::SweepA1Start)
                && k <= Lesson::index(LessonKey::SweepFi2End))
                break;
            const auto number = readNumberAsTyped(value, QLatin1Char('.'));
            if (!number)
                refuseLine(name, lines[k],
                           tr("значение «%1» ключа %2 — не число (в файле урока дробная часть "
                              "отделяется точкой: 10.1).")
                               .arg(value, keyName));
            // Stored before the range check because fieldText makes the field's text from the
            // lesson. If the check throws, the half-filled lesson is dropped with it.
            lesson.set(key, value);
            try {
                checkFieldRange(key, *lesson.fieldText(key), *number);
            } catch (const InputError &e) {
                // The field's message knows nothing of the file, so name, line and key are added
                // here, and the caller sees a LessonError.
                refuseLine(name, lines[k], tr("значение %1 ключа %2:\r%3")
                                               .arg(*lesson.fieldText(key), keyName, e.message()));
            }
            break;
        }
        }
        lesson.set(key, value);
    }
    // Waits until all keys are read, since the two may stand in either order; an absent one counts
    // as off.
    if (lesson.flag(LessonKey::DoubleWidth).value_or(false)
        && lesson.flag(LessonKey::TripleWidth).value_or(false))
        refuseLine(name, lines[Lesson::index(LessonKey::TripleWidth)],
                   tr("ключи DoubleWidth и TripleWidth не могут быть включены вместе."));

    // Index 0 is the plain key and 1 the [en] one, in titles and notes alike; a missing text
    // becomes an empty string.
    for (int i = 0; i < 2; ++i) {
        const auto title = values[kLessonKeyCount + i];
        const auto note = values[kLessonKeyCount + 2 + i];
        lesson.titles[i] = title ? unescaped(QString::fromUtf8(*title)) : QString();
        lesson.notes[i] = note ? unescaped(QString::fromUtf8(*note)) : QString();
    }
    return lesson;
}

} // namespace vortella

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
        return field == m_field ? m_text : DrawingChecks::startText(field);
    }
    void focus(int) override {}

private:
    int m_field;
    QString m_text;
};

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

QString displayName(const QString &name)
{
    return QDir::toNativeSeparators(name);
}

[[noreturn]] void refuseFile(const QString &name, const QString &fault)
{
    throw LessonError(LessonReader::notOpened(name) + QLatin1Char('\r') + fault);
}

[[noreturn]] void refuseLine(const QString &name, int line, const QString &fault)
{
    throw LessonError(LessonReader::notOpened(name) + QLatin1Char('\r')
                      + LessonReader::tr("Строка %1: %2").arg(line).arg(fault));
}

// The line of the first byte that has no place in a text: a NUL or another control
// character besides tab and line ends, or a byte that is not UTF-8; 0 when there is none.
int firstBinaryLine(const QByteArray &text)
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
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    line = 1;
    qsizetype from = 0;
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

// "\n" in a stored text is a line break, "\\" a backslash.
QString unescaped(const QString &stored)
{
    QString text;
    text.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored[i] == QLatin1Char('\\') && i + 1 < stored.size()) {
            const QChar next = stored[++i];
            text += next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next;
        } else {
            text += stored[i];
        }
    }
    return text;
}

} // namespace

QString LessonReader::notOpened(const QString &name)
{
    return tr("Урок %1 не открыт.").arg(displayName(name));
}

Lesson LessonReader::read(const QString &path)
{
    IniFile::ReadStatus status = IniFile::ReadStatus::Read;
    const IniFile file = IniFile::read(path, Lesson::kMaxFileBytes, &status);
    switch (status) {
    case IniFile::ReadStatus::Read:
        break;
    case IniFile::ReadStatus::Missing:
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
    if (text.size() > Lesson::kMaxFileBytes)
        refuseFile(name, tr("Файл больше 1 МБ: это не файл урока."));
    if (const int line = firstBinaryLine(text))
        refuseLine(name, line, tr("двоичные данные: это не текстовый файл урока."));

    const IniFile ini(text);
    const auto format = ini.value(kLessonSection, QStringLiteral("Format"));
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
    if (*version > Lesson::kFormatVersion)
        refuseLine(name, formatLine,
                   tr("файл записан более новой версией программы (формат %1, эта версия "
                      "читает форматы до %2). Обновите программу.")
                       .arg(*version)
                       .arg(Lesson::kFormatVersion));

    Lesson lesson;
    lesson.source = text;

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
        if (!values[k])
            continue;
        const auto key = static_cast<LessonKey>(k);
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
        case Lesson::Kind::Number: {
            const auto number = readNumberAsTyped(value, QLatin1Char('.'));
            if (!number)
                refuseLine(name, lines[k],
                           tr("значение «%1» ключа %2 — не число (в файле урока дробная часть "
                              "отделяется точкой: 10.1).")
                               .arg(value, keyName));
            lesson.set(key, value);
            try {
                checkFieldRange(key, *lesson.fieldText(key), *number);
            } catch (const InputError &e) {
                refuseLine(name, lines[k], tr("значение %1 ключа %2:\r%3")
                                               .arg(*lesson.fieldText(key), keyName, e.message()));
            }
            break;
        }
        }
        lesson.set(key, value);
    }
    if (lesson.flag(LessonKey::DoubleWidth).value_or(false)
        && lesson.flag(LessonKey::TripleWidth).value_or(false))
        refuseLine(name, lines[Lesson::index(LessonKey::TripleWidth)],
                   tr("ключи DoubleWidth и TripleWidth не могут быть включены вместе."));

    for (int i = 0; i < 2; ++i) {
        const auto title = values[kLessonKeyCount + i];
        const auto note = values[kLessonKeyCount + 2 + i];
        lesson.titles[i] = title ? unescaped(QString::fromUtf8(*title)) : QString();
        lesson.notes[i] = note ? unescaped(QString::fromUtf8(*note)) : QString();
    }
    return lesson;
}

} // namespace vortella

/*
 * Keeps an INI file as its raw bytes and edits them by offset, so comments, spacing and line ends
 * outside an edit stay as they were. lineAt cuts the text into lines and parse tells headers and
 * keys from the rest; scan does this once for a whole set of keys and notes where each stands or
 * could be inserted. The readers cut values out at those offsets, and writeValues turns them into
 * edits and builds a new text. Changes stay in memory until save or saveUserFile, which both go
 * through saveChecked: it writes a temporary file and then puts it in place of the old one.
 */
#include "files/inifile.h"

#include "base/numberreader.h"
#include "platform/systemhooks.h"

#include <QCoreApplication>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

namespace vortella {

namespace {

// One line of the text as offsets: content [begin, end), its line end [end, next).
struct Line
{
    // On a last line without a line end, next equals end; scan and writeValues tell such a line by
    // that.
    qsizetype begin = 0, end = 0, next = 0;
};

// Other takes in blank lines and comments, but also a "[" without its "]" and a line without "=".
enum class Kind { Other, Header, Key };

// The name points into the parsed text itself, so a Parsed is good only while that text is
// unchanged.
struct Parsed
{
    Kind kind = Kind::Other;
    QByteArrayView name;                      // section or key, trimmed
    qsizetype valueBegin = 0, valueEnd = 0;   // offsets in the text, key lines only
};

bool isBlank(char c)
{
    // Control characters count as blanks too. Without the cast, bytes from 0x80 up would be
    // negative where char is signed, and UTF-8 letters would be trimmed away.
    return static_cast<unsigned char>(c) <= 0x20;
}

bool isByteOrderMark(const QByteArray &t, qsizetype i, qsizetype end)
{
    // The length is tested first, so the three bytes are not read past the end of the range.
    return end - i >= 3 && t[i] == '\xEF' && t[i + 1] == '\xBB' && t[i + 2] == '\xBF';
}

Line lineAt(const QByteArray &t, qsizetype pos)
{
    Line line{pos, pos, pos};
    const qsizetype n = t.size();
    while (line.end < n && t[line.end] != '\n' && t[line.end] != '\r')
        ++line.end;
    line.next = line.end;
    // "\r\n" is one line end of two bytes, a lone "\r" or "\n" one of a single byte. For
    // "a=1\r\nb" from 0, end is 3 and next is 5. From any position inside the text next moves
    // forward, which is what ends the callers' loops.
    if (line.next < n)
        line.next += (t[line.next] == '\r' && line.next + 1 < n && t[line.next + 1] == '\n') ? 2 : 1;
    return line;
}

// [begin, end) without blanks at either side.
std::pair<qsizetype, qsizetype> trimmed(const QByteArray &t, qsizetype begin, qsizetype end)
{
    // A range of blanks alone comes back empty, with begin equal to end; callers test for that.
    while (begin < end && isBlank(t[begin]))
        ++begin;
    while (end > begin && isBlank(t[end - 1]))
        --end;
    return {begin, end};
}

// Offsets found in content are relative to i and have to be shifted back. In " A1 = 5 " i is 1 and
// "=" is at 3 in content, so at 4 in the text: the name is [1, 3) and the value [6, 7).
Parsed parse(const QByteArray &t, const Line &line)
{
    qsizetype i = line.begin;
    // Blanks and byte order marks are skipped in any mixture, so a header right behind the mark at
    // the start of a file is still recognised.
    for (;;) {
        if (i < line.end && isBlank(t[i]))
            ++i;
        else if (isByteOrderMark(t, i, line.end))
            i += 3;
        else
            break;
    }
    if (i == line.end || t[i] == ';' || t[i] == '#')
        return {};
    const QByteArrayView content(t.constData() + i, line.end - i);
    Parsed p;
    if (t[i] == '[') {
        // What follows the "]" on the line is ignored.
        const qsizetype close = content.indexOf(']');
        if (close < 0)
            return {};
        const auto [b, e] = trimmed(t, i + 1, i + close);
        p.kind = Kind::Header;
        p.name = QByteArrayView(t.constData() + b, e - b);
        return p;
    }
    // The first "=" divides the line, so a value may hold more of them. Nothing is cut from the
    // value but outer blanks: "A1=5 ; note" has the value "5 ; note".
    const qsizetype eq = content.indexOf('=');
    if (eq < 0)
        return {};
    const auto [kb, ke] = trimmed(t, i, i + eq);
    auto [vb, ve] = trimmed(t, i + eq + 1, line.end);
    if (vb == ve)
        vb = ve = i + eq + 1;   // an empty value is written right after the "="
    p.kind = Kind::Key;
    p.name = QByteArrayView(t.constData() + kb, ke - kb);
    p.valueBegin = vb;
    p.valueEnd = ve;
    return p;
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Folds the case of A to Z alone; the bytes of other letters must match exactly, so
        // Cyrillic names are case-sensitive.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Where each key asked for stands, or where it would go, found in one pass.
struct Found
{
    std::optional<Parsed> key;        // its first occurrence
    int line = 0;                     // ... on this line, counted from 1
    std::optional<Line> insertAfter;  // last key (or the header) of the section's first occurrence
};

struct Scan
{
    std::vector<Found> found;
    QByteArray lineEnd = "\n";   // the text's first line end
};

struct Name
{
    // In UTF-8, to be compared byte by byte with the names in the text.
    QByteArray section, key;
};

Scan scan(const QByteArray &t, const std::vector<Name> &names)
{
    const size_t n = names.size();
    Scan s;
    s.found.resize(n);
    // inSection holds in every repeat of a name's section, inFirst just in its first occurrence: a
    // key is found in any of them, but a new one goes into the first. All start at 0, so keys
    // above the first header match nothing.
    std::vector<char> inSection(n, 0), inFirst(n, 0), seenSection(n, 0);
    bool seenLineEnd = false;
    int lineNumber = 0;
    for (qsizetype pos = 0; pos < t.size();) {
        const Line line = lineAt(t, pos);
        pos = line.next;
        ++lineNumber;
        // New lines take the style of the first line end met; a text without any keeps "\n".
        if (!seenLineEnd && line.next > line.end) {
            s.lineEnd = t.mid(line.end, line.next - line.end);
            seenLineEnd = true;
        }
        const Parsed p = parse(t, line);
        if (p.kind == Kind::Other)
            continue;
        for (size_t i = 0; i < n; ++i) {
            Found &f = s.found[i];
            if (p.kind == Kind::Header) {
                inSection[i] = sameName(p.name, names[i].section);
                // Must come before seenSection is updated, or the first occurrence would already
                // look like a repeat.
                inFirst[i] = inSection[i] && !seenSection[i];
                seenSection[i] = seenSection[i] || inSection[i];
                if (inFirst[i])
                    f.insertAfter = line;
            } else if (inSection[i] && !f.key) {
                // Once a key is found, later duplicates are passed over. Until then each other key
                // of the first section moves the insertion point on, while blanks and comments
                // don't: in "[S]", "A=1", a blank line, "[T]", a new key of S goes right after
                // "A=1".
                if (sameName(p.name, names[i].key)) {
                    f.key = p;
                    f.line = lineNumber;
                }
                else if (inFirst[i])
                    f.insertAfter = line;
            }
        }
    }
    return s;
}

// Keeps the order of the keys, since callers match names, scan results and values by index.
std::vector<Name> namesOf(const std::vector<IniFile::Key> &keys)
{
    std::vector<Name> names;
    names.reserve(keys.size());
    for (const IniFile::Key &k : keys)
        names.push_back({k.section.toUtf8(), k.key.toUtf8()});
    return names;
}

// Whether the last line of a text that ends with a line end holds only blanks.
bool lastLineIsBlank(const QByteArray &t)
{
    // The text must end with a line end, which is stepped over before looking back to the previous
    // one. "A=1\n\n" gives true, "A=1\n" false, and a lone line end true.
    const qsizetype end = t.size() - (t.endsWith("\r\n") ? 2 : 1);
    for (qsizetype i = end; i > 0 && t[i - 1] != '\n' && t[i - 1] != '\r'; --i) {
        if (!isBlank(t[i - 1]))
            return false;
    }
    return true;
}

// Turns an errno value into words; zero or an unlisted code gives the general disk error.
QString cannotWrite(int error)
{
    switch (error) {
    case ENOSPC:
#if defined(EDQUOT)  // a full quota; Windows has no such code
    case EDQUOT:
#endif
        return QCoreApplication::translate("IniFile", "на диске не хватает места");
    case EFBIG:
        return QCoreApplication::translate("IniFile", "превышен допустимый размер файла");
    default:
        return QCoreApplication::translate("IniFile", "ошибка записи на диск");
    }
}

QString cannotCreate(int error, const QString &folder)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("IniFile", "нет прав на запись в папку %1").arg(folder);
    case EROFS:
        return QCoreApplication::translate("IniFile", "папка %1 доступна только для чтения")
            .arg(folder);
    case ENOSPC:
#if defined(EDQUOT)
    case EDQUOT:
#endif
        // A full disk or quota reads the same whether it stops the creation or the writing.
        return cannotWrite(error);
    default:
        return QCoreApplication::translate("IniFile",
                                           "в папке %1 не удалось создать временный файл")
            .arg(folder);
    }
}

// The temporaries of the file's earlier saves that were killed before their rename: the
// file's name, a point and six letters or digits, the user's own plain files, not written to
// for longer than any save takes.
void removeStaleTemporaries(const QString &path)
{
    const QFileInfo target(path);
    // The name is escaped so that its points match only points: for "a.ini", "a.ini.Ab12Cd" fits
    // and "a.ini.bak" doesn't.
    const QRegularExpression pattern(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$")
                                         .arg(QRegularExpression::escape(target.fileName())));
    // Both times are compared in UTC, so a change of the local clock's offset doesn't alter a
    // file's age.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(
        -IniFile::kStaleTemporarySeconds);
    const QDir folder = target.absoluteDir();
    const QFileInfoList entries =
        folder.entryInfoList({target.fileName() + QStringLiteral(".*")},
                             QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (pattern.match(entry.fileName()).hasMatch() && !entry.isSymLink()
            && systemhooks::ownerOf(entry.filePath()) == systemhooks::FileOwner::Own
            && entry.lastModified().toUTC() < before)
            QFile::remove(entry.filePath());
    }
}

} // namespace

// Each failure returns an empty IniFile, which looks just like an empty file; the status is what
// tells them apart.
IniFile IniFile::read(const QString &path, qint64 maxBytes, ReadStatus *status)
{
    ReadStatus dummy;
    ReadStatus &s = status ? *status : dummy;
    const QFileInfo info(path);
    if (!info.exists()) {
        s = ReadStatus::Missing;
        return {};
    }
    // A pipe or device could block or never end.
    if (!info.isFile()) {
        s = ReadStatus::NotAFile;
        return {};
    }
    if (info.size() > maxBytes) {
        s = ReadStatus::TooLarge;
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        s = ReadStatus::Unreadable;
        return {};
    }
    // The file may have grown since it was measured.
    QByteArray text = file.read(maxBytes + 1);
    // Checked before the size, because a failed read can leave a short text that would pass for
    // the whole file.
    if (file.error() != QFileDevice::NoError) {
        s = ReadStatus::Unreadable;
        return {};
    }
    // One byte more than the limit was asked for, so an overlong file shows: with a limit of 100,
    // a text of 101 bytes is refused.
    if (text.size() > maxBytes) {
        s = ReadStatus::TooLarge;
        return {};
    }
    s = ReadStatus::Read;
    return IniFile(std::move(text));
}

// One result per key, in the keys' order. An empty array means the key is there with an empty
// value, nullopt that it is absent.
std::vector<std::optional<QByteArray>> IniFile::values(const std::vector<Key> &keys) const
{
    const Scan s = scan(m_text, namesOf(keys));
    std::vector<std::optional<QByteArray>> result;
    result.reserve(keys.size());
    for (const Found &f : s.found) {
        if (f.key)
            result.push_back(m_text.mid(f.key->valueBegin, f.key->valueEnd - f.key->valueBegin));
        else
            result.push_back(std::nullopt);
    }
    return result;
}

std::vector<std::optional<std::int32_t>> IniFile::readIntegers(const std::vector<Key> &keys) const
{
    std::vector<std::optional<std::int32_t>> result;
    result.reserve(keys.size());
    // The namespace has to be spelled out, as the member readInteger would otherwise hide the
    // function that reads a number from text.
    for (const std::optional<QByteArray> &text : values(keys))
        result.push_back(text ? vortella::readInteger(QString::fromLatin1(*text)) : std::nullopt);
    return result;
}

// Lines count from 1, so 0 marks a key that was not found.
std::vector<int> IniFile::lineNumbers(const std::vector<Key> &keys) const
{
    const Scan s = scan(m_text, namesOf(keys));
    std::vector<int> result;
    result.reserve(keys.size());
    for (const Found &f : s.found)
        result.push_back(f.line);
    return result;
}

void IniFile::writeIntegers(const std::vector<Key> &keys, const std::vector<std::int32_t> &values)
{
    std::vector<QByteArray> texts;
    texts.reserve(values.size());
    for (const std::int32_t value : values)
        texts.push_back(QByteArray::number(value));
    writeValues(keys, texts);
}

// values[i] belongs to keys[i], so there must be at least as many values as keys, and the keys
// must differ from each other. All edits are worked out against the old text and then applied in a
// single pass from front to back.
void IniFile::writeValues(const std::vector<Key> &keys, const std::vector<QByteArray> &values)
{
    const std::vector<Name> names = namesOf(keys);
    const Scan s = scan(m_text, names);
    const QByteArray &eol = s.lineEnd;

    // Replacements in place, and new keys after a line of their section, in the order given.
    struct Edit
    {
        qsizetype at = 0, removed = 0;
        QByteArray text;
        bool insertion = false;
    };
    std::vector<Edit> edits;
    std::vector<size_t> appended;   // keys whose section is missing
    for (size_t i = 0; i < names.size(); ++i) {
        const QByteArray &number = values[i];
        const Found &f = s.found[i];
        if (f.key) {
            // Just the value's bytes are replaced: setting 7 in "A1 = 5" gives "A1 = 7", spacing
            // and spelling kept.
            edits.push_back({f.key->valueBegin, f.key->valueEnd - f.key->valueBegin, number, false});
        } else if (f.insertAfter) {
            const Line &after = *f.insertAfter;
            // New keys that go after the same line share one edit, which keeps them in the order
            // given.
            auto same = std::find_if(edits.begin(), edits.end(), [&](const Edit &e) {
                return e.insertion && e.at == after.next;
            });
            if (same == edits.end()) {
                // The last line may lack its end.
                edits.push_back({after.next, 0, after.next == after.end ? eol : QByteArray(), true});
                same = edits.end() - 1;
            }
            same->text += names[i].key + '=' + number + eol;
        } else {
            appended.push_back(i);
        }
    }
    // New lines must not join a lone "\r" and a "\n" around them into one line end.
    for (Edit &e : edits) {
        // With "\r" as the line end, "B=2\r" put before a blank line's "\n" would swallow that
        // line; the extra "\n" keeps it.
        if (e.insertion && e.text.endsWith('\r') && e.at < m_text.size() && m_text[e.at] == '\n')
            e.text += '\n';
    }
    // A replacement can end where an insertion starts (an empty value on a last line
    // without its end): the replacement goes first.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) {
        // In "[S]\nA=" the value of A and the place for a new B are both at offset 6. With A set
        // to 5 first, the result is "A=5" and then "B=2" on its own line; the other way round, 5
        // would land behind B's line.
        return a.at < b.at || (a.at == b.at && !a.insertion && b.insertion);
    });
    QByteArray out;
    out.reserve(m_text.size() + 64 * qsizetype(names.size()));
    // The first byte of the old text not copied yet. The edits are in ascending order, so the
    // stretch up to the next one has no negative length.
    qsizetype from = 0;
    for (const Edit &e : edits) {
        out.append(m_text.constData() + from, e.at - from);
        out += e.text;
        from = e.at + e.removed;
    }
    out.append(m_text.constData() + from, m_text.size() - from);

    // Missing sections at the end, each after a blank line, in the order of their first key.
    for (size_t k = 0; k < appended.size(); ++k) {
        const Name &name = names[appended[k]];
        bool first = true;
        // A section is written whole at its first key. For missing keys in S, T and s, the first
        // round writes both keys of S, the second T, and the third is skipped.
        for (size_t j = 0; j < k; ++j)
            first = first && !sameName(names[appended[j]].section, name.section);
        if (!first)
            continue;
        if (!out.isEmpty()) {
            // A last line without its end is closed first, both to keep the header off it and
            // because lastLineIsBlank relies on a line end.
            if (!out.endsWith('\n') && !out.endsWith('\r'))
                out += eol;
            // After a lone "\r", a "\n" would merely complete that line end and leave no blank
            // line, so "\r\n" is added instead.
            if (!lastLineIsBlank(out))
                out += out.endsWith('\r') && eol.startsWith('\n') ? QByteArray("\r\n") : eol;
        }
        out += '[' + name.section + ']' + eol;
        for (size_t j = k; j < appended.size(); ++j) {
            const Name &other = names[appended[j]];
            if (sameName(other.section, name.section))
                out += other.key + '=' + values[appended[j]] + eol;
        }
    }
    // Replaced last, since the scan's offsets and names refer to the old text up to here.
    m_text = std::move(out);
}

std::optional<QByteArray> IniFile::value(const QString &section, const QString &key) const
{
    return values({{section, key}}).front();
}

// Lists headers, keys and lines that are neither, in file order with their line numbers, so a
// caller can point at what it doesn't know. Blank lines and comments are left out.
std::vector<IniFile::Entry> IniFile::entries() const
{
    std::vector<Entry> result;
    int lineNumber = 0;
    for (qsizetype pos = 0; pos < m_text.size();) {
        const Line line = lineAt(m_text, pos);
        pos = line.next;
        ++lineNumber;
        const Parsed p = parse(m_text, line);
        if (p.kind == Kind::Header || p.kind == Kind::Key) {
            result.push_back({p.kind == Kind::Header ? Entry::Kind::Header : Entry::Kind::Key,
                              lineNumber, p.name.toByteArray()});
            continue;
        }
        const auto [b, e] = trimmed(m_text, line.begin, line.end);
        // parse skips a byte order mark but trimmed doesn't, so a mark followed by nothing or by a
        // comment would otherwise be listed as unknown text.
        if (b == e || m_text[b] == ';' || m_text[b] == '#' || isByteOrderMark(m_text, b, e))
            continue;
        result.push_back({Entry::Kind::Other, lineNumber, m_text.mid(b, e - b)});
    }
    return result;
}

// Drops each matching line with its line end, duplicates and repeated sections included, whereas
// writeValues changes the first occurrence alone. A header stays even if its section ends up
// empty.
void IniFile::removeKeys(const std::vector<Key> &keys)
{
    const std::vector<Name> names = namesOf(keys);
    QByteArray out;
    out.reserve(m_text.size());
    QByteArrayView section;
    for (qsizetype pos = 0; pos < m_text.size();) {
        const Line line = lineAt(m_text, pos);
        pos = line.next;
        const Parsed p = parse(m_text, line);
        // A view into m_text; it stays good through the loop because the result is built in a
        // separate array.
        if (p.kind == Kind::Header)
            section = p.name;
        const bool removed = p.kind == Kind::Key
                             && std::any_of(names.begin(), names.end(), [&](const Name &n) {
                                    return sameName(section, n.section) && sameName(p.name, n.key);
                                });
        if (!removed)
            out.append(m_text.constData() + line.begin, line.next - line.begin);
    }
    m_text = std::move(out);
}

std::int32_t IniFile::readInteger(const QString &section, const QString &key,
                                  std::int32_t defaultValue) const
{
    // The default is returned whenever readIntegers has no number for the key.
    return readIntegers({{section, key}}).front().value_or(defaultValue);
}

void IniFile::writeInteger(const QString &section, const QString &key, std::int32_t value)
{
    writeIntegers({{section, key}}, {value});
}

// Saves without asking who owns the file; saveUserFile adds that check.
bool IniFile::save(const QString &path, QString *reason) const
{
    QString dummy;
    return saveChecked(path, reason ? *reason : dummy);
}

bool IniFile::saveUserFile(const QString &path, QString *reason) const
{
    QString dummy;
    QString &why = reason ? *reason : dummy;
    // Refuses before anything is touched: the file must be missing or the user's own, and a link
    // is judged by its owner and by what it leads to.
    switch (systemhooks::ownerOf(path)) {
    case systemhooks::FileOwner::Missing:
    case systemhooks::FileOwner::Own:
        break;
    case systemhooks::FileOwner::OthersFile:
        why = QCoreApplication::translate("IniFile", "файл принадлежит другому пользователю");
        return false;
    case systemhooks::FileOwner::OthersLink:
        why = QCoreApplication::translate(
            "IniFile", "на его месте стоит символическая ссылка другого пользователя");
        return false;
    case systemhooks::FileOwner::LinkToOthersFile:
        why = QCoreApplication::translate(
            "IniFile", "символическая ссылка на его месте ведёт к файлу другого пользователя");
        return false;
    }
    // Comes after the ownership check, so a refused save deletes nothing.
    removeStaleTemporaries(path);
    return saveChecked(path, why);
}

bool IniFile::placedByOtherUser(const QString &path)
{
    const systemhooks::FileOwner owner = systemhooks::ownerOf(path);
    // The same rule as in saveUserFile, as a yes or no: a missing file is not another user's.
    return owner != systemhooks::FileOwner::Own && owner != systemhooks::FileOwner::Missing;
}

// The checks up front give an exact reason for the common obstacles. The state of the disk can
// change after them, so the steps that follow still report their own errors. why is set on failure
// only.
bool IniFile::saveChecked(const QString &path, QString &why) const
{
    const QFileInfo target(path);
    const QString folder = QDir::toNativeSeparators(target.absolutePath());
    const QFileInfo folderInfo(target.absolutePath());
    if (target.isDir()) {
        why =
            QCoreApplication::translate("IniFile", "на его месте находится папка с тем же именем");
        return false;
    }
    if (target.exists() && !target.isFile()) {
        why = QCoreApplication::translate("IniFile", "это не обычный файл");
        return false;
    }
    if (!folderInfo.exists()) {
        why = QCoreApplication::translate("IniFile", "папки %1 не существует").arg(folder);
        return false;
    }
    if (!folderInfo.isDir()) {
        why = QCoreApplication::translate("IniFile", "%1 — не папка").arg(folder);
        return false;
    }
    // The file's own rights, not the folder's, are then the cause, unless the whole file
    // system is read-only.
    if (target.exists() && !target.isWritable()) {
        // Append keeps the probe from emptying the file, which opening for writing alone would do.
        QFile probe(path);
        errno = 0;
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append) && errno == EROFS) {
            why = cannotCreate(EROFS, folder);
            return false;
        }
        why = QCoreApplication::translate(
            "IniFile", "файл доступен только для чтения (нет прав на запись в него)");
        return false;
    }

    // Unbuffered: every byte's write is checked here. A text left in a buffer would be
    // written by the commit, which does not tell when that last write fails (a full disk then
    // put an empty file in place of the old one).
    QSaveFile file(path);
    // errno is cleared before each step, so that a code left by an earlier call isn't taken for
    // this one's cause.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        why = cannotCreate(errno, folder);
        return false;
    }
    errno = 0;
    // The first step to fail ends the chain and leaves its code in errno. Syncing comes before the
    // commit so that the new bytes are on the disk before they take the old file's name.
    if (file.write(m_text) != m_text.size() || !file.flush()
        || !systemhooks::syncToDisk(file)) {
        // Saved at once, because cancelling makes calls of its own that may change errno.
        const int error = errno;
        file.cancelWriting();
        why = cannotWrite(error);
        return false;
    }
    errno = 0;
    // Until this succeeds the path still holds the old file. A failed rename has its own message,
    // since space or writing was not the trouble then.
    if (!file.commit()) {
        why = file.error() == QFileDevice::RenameError ? QCoreApplication::translate(
                  "IniFile", "новый файл не удалось поставить на место старого")
                                                       : cannotWrite(errno);
        return false;
    }
    return true;
}

} // namespace vortella

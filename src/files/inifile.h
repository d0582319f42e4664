#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace vortella {

// An INI text edited line by line, so that whatever a file holds, a value written is the value
// read back, and every line not written stays byte for byte as it was.
//
// Reading rules: lines end at "\n", "\r\n" or a lone "\r". Leading blanks (bytes up to
// 0x20) and byte-order marks at the start of a line are skipped. A line starting with ";" or
// "#" is a comment; "[name]" opens a section (text after the "]" is ignored); a line with "="
// is key=value, both trimmed of blanks; anything else, a "[" without "]" included, is ignored
// and changes nothing around it. Names compare without regard to ASCII case. A key is read
// from its first occurrence in any section of that name.
//
// Writing replaces the value of that first occurrence where it stands; a missing key goes
// after the last key of the section's first occurrence, a missing section to the end of the
// text. New lines end like the text's first line (a new text with "\n"), without joining a
// lone "\r" or "\n" next to them into one "\r\n"; no byte-order mark is ever added.
class IniFile
{
public:
    enum class ReadStatus {
        Read,
        Missing,     // no file of that name: an empty text
        NotAFile,    // a directory, device or pipe of that name
        TooLarge,    // larger than the limit given
        Unreadable,  // no permission or a read error
    };

    IniFile() = default;
    explicit IniFile(QByteArray text) : m_text(std::move(text)) {}

    // Reads a regular file of at most maxBytes; anything else leaves the text empty.
    static IniFile read(const QString &path, qint64 maxBytes, ReadStatus *status = nullptr);

    const QByteArray &text() const { return m_text; }

    struct Key
    {
        QString section, key;
    };

    // The trimmed values of the keys, if present, read in one pass over the text.
    std::vector<std::optional<QByteArray>> values(const std::vector<Key> &keys) const;
    // The values that are decimal 32-bit integers.
    std::vector<std::optional<std::int32_t>> readIntegers(const std::vector<Key> &keys) const;
    // Writes the values in one pass, as if written one after another in the order given;
    // each key given once.
    void writeIntegers(const std::vector<Key> &keys, const std::vector<std::int32_t> &values);
    // The same for values of any text; a value holds no line end.
    void writeValues(const std::vector<Key> &keys, const std::vector<QByteArray> &values);
    // The line of each key's first occurrence, counted from 1; 0 for a missing key.
    std::vector<int> lineNumbers(const std::vector<Key> &keys) const;

    std::optional<QByteArray> value(const QString &section, const QString &key) const;

    // Every line that is neither blank nor a comment, in the order of the text: a section
    // header, a key, or a line of neither kind, which the reading rules ignore.
    struct Entry
    {
        enum class Kind { Header, Key, Other };
        Kind kind;
        int line;         // counted from 1
        QByteArray name;  // the section's or key's, trimmed; the whole line for Other
    };
    std::vector<Entry> entries() const;

    // Removes every line of these keys from their sections, in all occurrences of them.
    void removeKeys(const std::vector<Key> &keys);

    // The key's value when it is a decimal 32-bit integer, otherwise the default.
    std::int32_t readInteger(const QString &section, const QString &key,
                             std::int32_t defaultValue) const;

    void writeInteger(const QString &section, const QString &key, std::int32_t value);

    // Writes the text whole or not at all: a temporary file in the same folder renamed over
    // the old one, which stays untouched on any failure. On failure the cause in Russian, a
    // clause without the file's name, goes to *reason.
    bool save(const QString &path, QString *reason = nullptr) const;
    // The same for a file the program keeps for the user beside the settings: a file or link
    // that another user placed there is refused (see systemhooks::ownerOf), and temporaries
    // that an earlier save left behind when it was killed are cleared first.
    bool saveUserFile(const QString &path, QString *reason = nullptr) const;

    // Whether a file or link at path is one that saveUserFile refuses: another user's.
    static bool placedByOtherUser(const QString &path);

    // How old a temporary of a save must be to count as left behind: no save takes so long.
    static constexpr int kStaleTemporarySeconds = 60;

private:
    bool saveChecked(const QString &path, QString &why) const;

    QByteArray m_text;
};

} // namespace vortella

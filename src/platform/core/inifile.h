#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace vortella {

// An INI file edited in place: reading leaves the file alone; writing replaces the value of an
// existing key where it stands, adds missing keys at the end of their section and missing
// sections at the end of the file, keeps every other line, and writes "key=value" without a
// byte-order mark.
class IniFile
{
public:
    explicit IniFile(QString path);
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    const QString &path() const { return m_path; }

    // The key's value when it is a decimal integer, otherwise the default.
    std::int32_t readInteger(const QString &section, const QString &key,
                             std::int32_t defaultValue) const;
    // Whether the section holds the key at all.
    bool hasKey(const QString &section, const QString &key) const;

    void writeInteger(const QString &section, const QString &key, std::int32_t value);

    // Writes the file; false when it could not be written.
    bool save();

private:
    struct Impl;
    QString m_path;
    std::unique_ptr<Impl> m_impl;
};

} // namespace vortella

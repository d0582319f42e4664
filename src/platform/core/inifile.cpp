#include "platform/core/inifile.h"

#include "platform/core/numberreader.h"

// Debian's header needs a converter choice and its implementation in exactly one unit;
// the file is read and written as bytes.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <QFile>

namespace vortella {

struct IniFile::Impl
{
    CSimpleIniA ini{/*isUtf8*/ false, /*multiKey*/ false, /*multiLine*/ false};
};

IniFile::IniFile(QString path) : m_path(std::move(path)), m_impl(std::make_unique<Impl>())
{
    m_impl->ini.SetSpaces(false);
    m_impl->ini.SetAllowKeyOnly(true); // a stray line without "=" survives a rewrite
    // A missing or unreadable file simply reads as empty.
    m_impl->ini.LoadFile(QFile::encodeName(m_path).constData());
}

IniFile::~IniFile() = default;

std::int32_t IniFile::readInteger(const QString &section, const QString &key,
                                  std::int32_t defaultValue) const
{
    const char *value = m_impl->ini.GetValue(section.toLocal8Bit().constData(),
                                             key.toLocal8Bit().constData(), nullptr);
    if (!value)
        return defaultValue;
    return vortella::readInteger(QString::fromLocal8Bit(value)).value_or(defaultValue);
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    return m_impl->ini.GetValue(section.toLocal8Bit().constData(), key.toLocal8Bit().constData(),
                                nullptr)
        != nullptr;
}

void IniFile::writeInteger(const QString &section, const QString &key, std::int32_t value)
{
    m_impl->ini.SetValue(section.toLocal8Bit().constData(), key.toLocal8Bit().constData(),
                         QByteArray::number(value).constData());
}

bool IniFile::save()
{
    return m_impl->ini.SaveFile(QFile::encodeName(m_path).constData(), /*addSignature*/ false)
        == SI_OK;
}

} // namespace vortella

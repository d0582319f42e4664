#include "lesson/core/recentlessons.h"

#include "files/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vortella {

namespace {

// Eight names as long as a command line can hand over (128 KiB each) fit; a longer file is not
// the list, and only its first part is read.
constexpr qint64 kMaxStoreBytes = 4 * 1024 * 1024;

QByteArray encoded(const QString &path)
{
    QByteArray out;
    for (const char c : path.toUtf8()) {
        switch (c) {
        case '%': out += "%25"; break;
        case '\r': out += "%0D"; break;
        case '\n': out += "%0A"; break;
        default: out += c;
        }
    }
    return out;
}

QByteArray withoutCarriageReturn(const QByteArray &line)
{
    return line.endsWith('\r') ? line.chopped(1) : line;
}

} // namespace

RecentLessons::RecentLessons(QString storePath) : m_storePath(std::move(storePath))
{
    load();
}

void RecentLessons::load()
{
    if (m_storePath.isEmpty())
        return;
    // Another user's file is not the user's list.
    QFile file(m_storePath);
    if (!QFileInfo(m_storePath).isFile() || IniFile::placedByOtherUser(m_storePath)
        || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.read(kMaxStoreBytes + 1);
    QList<QByteArray> lines = text.left(kMaxStoreBytes).split('\n');
    // A line cut off at the limit is no name.
    if (text.size() > kMaxStoreBytes)
        lines.removeLast();
    const bool percentEncoded =
        !lines.isEmpty() && withoutCarriageReturn(lines.front()) == QByteArrayView(kFormLine);
    if (percentEncoded)
        lines.removeFirst();
    // Closed before the list is stored again: Windows replaces no file that is still open.
    file.close();
    bool dropped = false;
    for (const QByteArray &line : lines) {
        const QString path =
            percentEncoded
                ? QString::fromUtf8(QByteArray::fromPercentEncoding(withoutCarriageReturn(line)))
                : QString::fromUtf8(line.trimmed());
        if (path.isEmpty())
            continue;
        // Only an absolute path names a lesson: a relative or damaged line could never be
        // opened nor removed by its menu item, and leaves the list at once.
        if (!QDir::isAbsolutePath(path) || path.contains(QChar::ReplacementCharacter)) {
            dropped = true;
            continue;
        }
        if (!m_paths.contains(path) && m_paths.size() < kMaxCount)
            m_paths.append(path);
    }
    if (dropped)
        store();
}

void RecentLessons::store()
{
    if (m_storePath.isEmpty())
        return;
    QDir().mkpath(QFileInfo(m_storePath).absolutePath());
    QByteArray text = QByteArray(kFormLine) + '\n';
    for (const QString &path : m_paths)
        text += encoded(path) + '\n';
    QString reason;
    if (!IniFile(text).saveUserFile(m_storePath, &reason) && m_failure.isEmpty())
        m_failure = QCoreApplication::translate("RecentLessons",
                                                "Список последних уроков не удалось записать "
                                                "в файл %1: %2.")
                        .arg(QDir::toNativeSeparators(m_storePath), reason);
}

QString RecentLessons::takeFailure()
{
    if (m_failureTold)
        return QString();
    m_failureTold = !m_failure.isEmpty();
    return m_failure;
}

void RecentLessons::add(const QString &path)
{
    // Made absolute so that a relative and a full path to one file count as the same entry;
    // remove() does likewise.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_paths.removeAll(absolute);
    m_paths.prepend(absolute);
    while (m_paths.size() > kMaxCount)
        m_paths.removeLast();
    store();
}

void RecentLessons::remove(const QString &path)
{
    if (m_paths.removeAll(QFileInfo(path).absoluteFilePath()) + m_paths.removeAll(path) > 0)
        store();
}

} // namespace vortella

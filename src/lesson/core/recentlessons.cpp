#include "lesson/core/recentlessons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vortella {

namespace {

// A longer file is not the list.
constexpr qint64 kMaxStoreBytes = 64 * 1024;

} // namespace

RecentLessons::RecentLessons(QString storePath) : m_storePath(std::move(storePath))
{
    load();
}

void RecentLessons::load()
{
    if (m_storePath.isEmpty())
        return;
    QFile file(m_storePath);
    if (!QFileInfo(m_storePath).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.read(kMaxStoreBytes);
    // Closed before the list is stored again: Windows replaces no file that is still open.
    file.close();
    bool dropped = false;
    for (const QByteArray &line : text.split('\n')) {
        const QString path = QString::fromUtf8(line.trimmed());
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

void RecentLessons::store() const
{
    if (m_storePath.isEmpty())
        return;
    QDir().mkpath(QFileInfo(m_storePath).absolutePath());
    QSaveFile file(m_storePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (const QString &path : m_paths)
        file.write(path.toUtf8() + '\n');
    file.commit();
}

void RecentLessons::add(const QString &path)
{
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

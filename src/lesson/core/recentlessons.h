#pragma once

#include <QString>
#include <QStringList>

namespace vortella {

// The last lessons opened or saved, newest first, at most eight, kept in a file of their own
// (one path a line, UTF-8) beside the user's settings: a preference of the user, not of a
// lesson, and not a colour of Vortella.ini.
class RecentLessons
{
public:
    static constexpr int kMaxCount = 8;
    static constexpr char16_t kFileName[] = u"recent-lessons";

    // An empty store keeps the list in memory only.
    explicit RecentLessons(QString storePath = QString());

    const QStringList &paths() const { return m_paths; }
    // To the top, once.
    void add(const QString &path);
    void remove(const QString &path);

private:
    void load();
    // Whole or not at all; a list that cannot be kept is no reason to bother the user.
    void store() const;

    QString m_storePath;
    QStringList m_paths;
};

} // namespace vortella

#pragma once

#include <QString>
#include <QStringList>

namespace vortella {

// The last lessons opened or saved, newest first, at most eight, kept in a file of their own
// beside the user's settings: a preference of the user, not of a lesson, and not a colour of
// Vortella.ini. The file holds one name a line, UTF-8, with "%", CR and LF written as "%25",
// "%0D" and "%0A" after a first line that says so, so that any name comes back as it went in;
// a file without that line is read in the older form, a name a line as it stands.
class RecentLessons
{
public:
    static constexpr int kMaxCount = 8;
    static constexpr char16_t kFileName[] = u"recent-lessons";
    // The first line of the file.
    static constexpr char kFormLine[] = "; Vortella: recent lessons, % CR LF as %25 %0D %0A";

    // An empty store keeps the list in memory only.
    explicit RecentLessons(QString storePath = QString());

    const QStringList &paths() const { return m_paths; }
    // To the top, once.
    void add(const QString &path);
    void remove(const QString &path);

    // The message of the first store that failed in this run (a read-only folder, a file or
    // link another user placed there), once; empty after that and while every store went well.
    QString takeFailure();

private:
    void load();
    // Whole or not at all.
    void store();

    QString m_storePath;
    QStringList m_paths;
    QString m_failure;
    bool m_failureTold = false;
};

} // namespace vortella

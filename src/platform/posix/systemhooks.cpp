#include "platform/systemhooks.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <elf.h>
#endif
#include <fcntl.h>
#include <locale.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vortella::systemhooks {

namespace {

// A pipe with no reader would block the open until one comes, perhaps for ever: the open does
// not wait, and a reader that is only starting gets a short grace.
constexpr int kPipeGraceMs = 250;
constexpr int kPipeRetryMs = 10;

bool standardOutputClosed = false;

#if defined(__linux__)
std::optional<std::uint64_t> memAvailableFromProc()
{
    FILE *f = std::fopen("/proc/meminfo", "re");
    if (!f)
        return std::nullopt;
    std::optional<std::uint64_t> result;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        unsigned long long kib = 0;
        if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1) {
            result = static_cast<std::uint64_t>(kib) * 1024;
            break;
        }
    }
    std::fclose(f);
    return result;
}
#endif

locale_t cLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return loc;
}

} // namespace

namespace {

std::optional<std::uint64_t> physicalMemoryAvailable()
{
#if defined(__linux__)
    if (const auto bytes = memAvailableFromProc())
        return bytes;
#endif
#if defined(_SC_AVPHYS_PAGES) && defined(_SC_PAGESIZE)
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long size = sysconf(_SC_PAGESIZE);
    if (pages > 0 && size > 0)
        return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size);
#endif
    return std::nullopt;
}

// Under a limit of the address space (ulimit -v), what is left of it less a reserve for the
// libraries and the windows: with nothing left, a window opened later (or a thread, whose stack
// alone takes 8 MiB) fails inside the toolkit, where no refusal can be given.
constexpr std::uint64_t kAddressSpaceReserve = std::uint64_t(128) << 20;

std::optional<std::uint64_t> addressSpaceLeft()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    std::uint64_t used = 0;
#if defined(__linux__)
    FILE *f = std::fopen("/proc/self/statm", "re");
    unsigned long long pages = 0;
    if (f && std::fscanf(f, "%llu", &pages) == 1)
        used = pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    if (f)
        std::fclose(f);
#endif
    const std::uint64_t cap = static_cast<std::uint64_t>(limit.rlim_cur);
    return cap > used + kAddressSpaceReserve ? cap - used - kAddressSpaceReserve : 0;
}

} // namespace

// MemAvailable of /proc/meminfo on Linux, the free physical pages elsewhere; no more than what
// an address-space limit leaves.
std::optional<std::uint64_t> availableMemoryBytes()
{
    const std::optional<std::uint64_t> physical = physicalMemoryAvailable();
    const std::optional<std::uint64_t> left = addressSpaceLeft();
    if (physical && left)
        return std::min(*physical, *left);
    return physical ? physical : left;
}

// Qt's platform without a screen, for text that needs the system's fonts.
const char *screenlessPlatform()
{
    return "offscreen";
}

void guardStandardOutput()
{
    if (::fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF)
        return;
    standardOutputClosed = true;
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && fd != STDOUT_FILENO) {
        ::dup2(fd, STDOUT_FILENO);
        ::close(fd);
    }
}

bool isStandardOutputClosed()
{
    return standardOutputClosed;
}

void markStandardOutputClosed()
{
    standardOutputClosed = true;
}

void exitAtOnce(int status)
{
    ::_exit(status);
}

// The executable's own folder, links followed: the installed program's links in <prefix>/bin
// point into <prefix>/lib/vortella. A subfolder of its own, as libraries that are nobody
// else's to link: no ldconfig is asked to look at them.
QString programModulePath(const char *name)
{
    const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return QFileInfo(executable).path() + QLatin1String("/modules/") + QLatin1String(name)
           + QLatin1String(".so");
}

QString moduleFileDamage(const QString &path)
{
#if defined(__linux__)
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();  // the loader says why it cannot be opened
    const auto size = static_cast<quint64>(file.size());
    Elf64_Ehdr header;
    if (file.read(reinterpret_cast<char *>(&header), sizeof header) != qint64(sizeof header)
        || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr))
        return QString();  // not a library of this system's kind: the loader refuses it
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        if (!file.seek(qint64(header.e_phoff + quint64(i) * sizeof segment))
            || file.read(reinterpret_cast<char *>(&segment), sizeof segment)
                   != qint64(sizeof segment))
            return QString();  // headers past the end: the loader finds the file too short
        if (segment.p_type == PT_LOAD && segment.p_offset + segment.p_filesz > size)
            return QStringLiteral("cut short: %1 bytes, its contents reach to byte %2")
                .arg(size)
                .arg(segment.p_offset + segment.p_filesz);
    }
#else
    Q_UNUSED(path);
#endif
    return QString();
}

std::unique_ptr<QFile> openDirect(const QString &path, QString &failure)
{
    int fd = -1;
    if (path == QLatin1String("-")) {
        if (standardOutputClosed) {
            failure = QStringLiteral("the standard output is closed");
            return nullptr;
        }
        fd = ::dup(STDOUT_FILENO);
    } else {
        const QByteArray name = QFile::encodeName(path);
        for (int waited = 0;; waited += kPipeRetryMs) {
            fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0 || errno != ENXIO || waited >= kPipeGraceMs)
                break;
            QThread::msleep(kPipeRetryMs);
        }
        if (fd < 0 && errno == ENXIO) {
            failure = QStringLiteral("nothing reads from the named pipe");
            return nullptr;
        }
        // Once open, writes wait for the reader as usual.
        if (fd >= 0)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    if (fd < 0) {
        failure = qt_error_string(errno);
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        failure = file->errorString();
        ::close(fd);
        return nullptr;
    }
    return file;
}

QString unfollowableLinkFailure(const QString &path)
{
    struct stat st;
    if (QFileInfo(path).isSymLink() && ::stat(QFile::encodeName(path).constData(), &st) != 0
        && errno != ENOENT)
        return qt_error_string(errno);
    return QString();
}

FileOwner ownerOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat entry;
    if (::lstat(name.constData(), &entry) != 0)
        return FileOwner::Missing;
    const uid_t user = ::geteuid();
    if (entry.st_uid != user)
        return S_ISLNK(entry.st_mode) ? FileOwner::OthersLink : FileOwner::OthersFile;
    struct stat target;
    // A link that leads nowhere creates the user's own file.
    if (S_ISLNK(entry.st_mode) && ::stat(name.constData(), &target) == 0 && target.st_uid != user)
        return FileOwner::LinkToOthersFile;
    return FileOwner::Own;
}

bool syncToDisk(QFileDevice &file)
{
    const int fd = file.handle();
    return fd >= 0 && ::fsync(fd) == 0;
}

long double readLongDouble(const char *text, char **end)
{
    return strtold_l(text, end, cLocale());
}

QString userInterfaceLanguageCode()
{
    return {};
}

// $XDG_CONFIG_HOME, or ~/.config when the variable is unset, empty or (as the XDG base
// directories have it, ignored then) not an absolute path.
QString userSettingsBase()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::home().filePath(QStringLiteral(".config"));
    return base;
}

// The installed layout keeps the executable in <prefix>/lib/vortella.
QStringList windowFontFiles()
{
    return {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
            QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")};
}

bool installedProgram(const QString &programDir)
{
    const QFileInfo dir(QDir::cleanPath(QDir(programDir).absolutePath()));
    return dir.fileName() == QLatin1String("vortella")
           && QFileInfo(dir.path()).fileName() == QLatin1String("lib");
}

// <sysconf>/vortella/Vortella.ini: /etc/vortella for the prefix /usr, <prefix>/etc/vortella
// otherwise.
QString systemSettingsFile(const QString &programDir)
{
    const QString prefix = QDir::cleanPath(QDir(programDir).absoluteFilePath(QStringLiteral("../..")));
    const QString etc = QFileInfo(prefix).fileName() == QLatin1String("usr")
                            ? QDir::cleanPath(prefix + QStringLiteral("/../etc"))
                            : prefix + QStringLiteral("/etc");
    return etc + QStringLiteral("/vortella/Vortella.ini");
}

// xchm opens a page when given "file:PATH#xchm:/PAGE"; a '#' in the path itself would be taken
// for that mark, so such a file is opened at its start page. xchm shows an ".htm" page as plain
// source on Debian (its MIME lookup does not give text/html), so it is sent to the page's
// ".html" twin, which the help file holds as well.
ProgramCall helpViewerCall(const QString &chmPath, const QString &page)
{
    const QString xchmPage = page.endsWith(QStringLiteral(".htm")) ? page + u'l' : page;
    const QString target = chmPath.contains(u'#')
                               ? chmPath
                               : QStringLiteral("file:%1#xchm:/%2").arg(chmPath, xchmPage);
    return {QStringLiteral("xchm"), {target}};
}

void showCommandLineText(const QString &text, bool error)
{
    std::fputs(text.toLocal8Bit().constData(), error ? stderr : stdout);
}

// A Linux desktop has no per-application layout switch: the request is only recorded.
QString loadKeyboardLayout(const QString &identifier)
{
    return identifier;
}

void activateKeyboardLayout(const QString &)
{
}

} // namespace vortella::systemhooks

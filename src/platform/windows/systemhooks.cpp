#include "platform/systemhooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace vortella::systemhooks {

namespace {

// The markers of an installed program: the installer puts its uninstaller beside it, the MSI
// package (removed by Windows Installer itself) a note; a portable copy has neither.
constexpr char16_t kUninstaller[] = u"Uninstall.exe";
constexpr char16_t kMsiNote[] = u"installed.txt";

bool standardOutputClosed = false;

QString knownFolder(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() || QDir::isRelativePath(value) ? fallback : QDir::fromNativeSeparators(value);
}

} // namespace

// The memory Windows can hand out without paging: the available physical memory.
std::optional<std::uint64_t> availableMemoryBytes()
{
    MEMORYSTATUSEX status;
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status) || status.ullAvailPhys == 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(status.ullAvailPhys);
}

// Standard output in binary mode (no CR inserted before each LF of a picture); a named pipe
// (\\.\pipe\NAME) or a device by its name. A pipe without a server fails at once.
// A program started without standard output (or with it closed) has no handle behind it: the
// C library's descriptor 1 is then taken by the null device, so no later file becomes it.
// The Windows platform reads the system's fonts without showing a window, and it is the one
// plugin the installation ships.
const char *screenlessPlatform()
{
    return "windows";
}

void guardStandardOutput()
{
    const int fd = _fileno(stdout);
    if (fd >= 0 && _get_osfhandle(fd) != -1 && _get_osfhandle(fd) != -2)
        return;
    standardOutputClosed = true;
    std::freopen("NUL", "wb", stdout);
}

bool isStandardOutputClosed()
{
    return standardOutputClosed;
}

void markStandardOutputClosed()
{
    standardOutputClosed = true;
}

// ExitProcess, beneath _exit, stops the other threads and then lets every DLL run its exit
// handlers; terminating the process runs none.
void exitAtOnce(int status)
{
    ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(status));
    ::_exit(status);
}

QString programModulePath(const char *name)
{
    std::wstring executable(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, executable.data(), DWORD(executable.size()));
        if (length == 0)
            return QString();
        if (length < executable.size()) {
            executable.resize(length);
            break;
        }
        executable.resize(executable.size() * 2);
    }
    const QString path = QDir::fromNativeSeparators(QString::fromStdWString(executable));
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1) + QLatin1String(name)
           + QLatin1String(".dll");
}

std::unique_ptr<QFile> openDirect(const QString &path, QString &failure)
{
    auto file = std::make_unique<QFile>();
    if (path == QLatin1String("-")) {
        if (standardOutputClosed) {
            failure = QStringLiteral("the standard output is closed");
            return nullptr;
        }
        std::fflush(stdout);
        const int fd = _dup(_fileno(stdout));
        if (fd < 0) {
            failure = qt_error_string(errno);
            return nullptr;
        }
        _setmode(fd, _O_BINARY);
        if (!file->open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                        QFileDevice::AutoCloseHandle)) {
            failure = file->errorString();
            _close(fd);
            return nullptr;
        }
        return file;
    }
    file->setFileName(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        failure = file->errorString();
        return nullptr;
    }
    return file;
}

// The system's loader refuses a DLL cut short itself.
QString moduleFileDamage(const QString &)
{
    return QString();
}

// Shortcuts are plain files to the program, and symbolic links that lead nowhere are written
// through by the system's own rules.
QString unfollowableLinkFailure(const QString &)
{
    return QString();
}

// Files on Windows have owners too, but a program run by an administrator does not find
// another user's decoys in its settings: the folder is the user's own profile.
FileOwner ownerOf(const QString &path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink() ? FileOwner::Own
                                                                  : FileOwner::Missing;
}

// The system writes its cache through on its own; a full disk is told by the writes.
bool syncToDisk(QFileDevice &)
{
    return true;
}

// MinGW's strtold reads the full 64-bit mantissa (its std::from_chars stops at double), but in
// the locale of the C library: the point becomes that locale's decimal separator first.
long double readLongDouble(const char *text, char **end)
{
    const char *point = localeconv()->decimal_point;
    if (!point || std::strcmp(point, ".") == 0 || std::strlen(point) != 1)
        return std::strtold(text, end);
    std::string local(text);
    for (char &c : local)
        if (c == '.')
            c = *point;
    char *localEnd = nullptr;
    const long double value = std::strtold(local.c_str(), &localEnd);
    *end = const_cast<char *>(text) + (localEnd - local.c_str());
    return value;
}

QString userInterfaceLanguageCode()
{
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? QStringLiteral("ru")
                                                                    : QStringLiteral("en");
}

// %APPDATA% (the roaming profile), where each user's settings folder lies.
QString userSettingsBase()
{
    return knownFolder("APPDATA", QDir::homePath() + QStringLiteral("/AppData/Roaming"));
}

// Windows' own Fonts folder (a path with its drive, wherever the program was started from).
QStringList windowFontFiles()
{
    QStringList files;
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::FontsLocation)) {
        files << folder + QStringLiteral("/tahoma.ttf") << folder + QStringLiteral("/tahomabd.ttf");
    }
    return files;
}

bool installedProgram(const QString &programDir)
{
    const QDir dir(programDir);
    return QFileInfo(dir.filePath(QString::fromUtf16(kUninstaller))).isFile()
           || QFileInfo(dir.filePath(QString::fromUtf16(kMsiNote))).isFile();
}

// The starting colours an administrator set for every user (ProgramData\Vortella), else those
// the installer put beside the program.
QString systemSettingsFile(const QString &programDir)
{
    const QString common =
        knownFolder("ProgramData", QStringLiteral("C:/ProgramData")) + QStringLiteral("/Vortella/Vortella.ini");
    if (QFileInfo(common).isFile())
        return common;
    return QDir(programDir).filePath(QStringLiteral("Vortella.ini"));
}

// The HTML Help viewer opens "FILE::/PAGE" at the page.
ProgramCall helpViewerCall(const QString &chmPath, const QString &page)
{
    return {QStringLiteral("hh.exe"), {QDir::toNativeSeparators(chmPath) + QStringLiteral("::/") + page}};
}

// A program built for windows has no console of its own: the text goes to the console of the
// command prompt that started it, else into a message box.
void showCommandLineText(const QString &text, bool error)
{
    const DWORD which = error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    HANDLE handle = GetStdHandle(which);
    // Redirected into a file or pipe: the handle is there already.
    if (handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN) {
        const QByteArray bytes = text.toUtf8();
        DWORD written = 0;
        WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        return;
    }
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        HANDLE console = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
        if (console != INVALID_HANDLE_VALUE) {
            const std::wstring wide = (u'\n' + text).toStdWString();
            DWORD written = 0;
            WriteConsoleW(console, wide.c_str(), static_cast<DWORD>(wide.size()), &written, nullptr);
            CloseHandle(console);
            FreeConsole();
            return;
        }
        FreeConsole();
    }
    const std::wstring wide = text.trimmed().toStdWString();
    MessageBoxW(nullptr, wide.c_str(), L"Vortella", MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

// Loads the layout for the session.
QString loadKeyboardLayout(const QString &identifier)
{
    LoadKeyboardLayoutW(reinterpret_cast<const wchar_t *>(identifier.utf16()), KLF_NOTELLSHELL);
    return identifier;
}

void activateKeyboardLayout(const QString &identifier)
{
    if (HKL layout = LoadKeyboardLayoutW(reinterpret_cast<const wchar_t *>(identifier.utf16()),
                                         KLF_NOTELLSHELL))
        ActivateKeyboardLayout(layout, 0);
}

} // namespace vortella::systemhooks

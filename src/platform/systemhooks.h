#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

namespace vortella {

// What differs between the systems the program runs on, each answered by the files of one
// folder: platform/posix (Linux) or platform/windows, chosen when the program is built.
namespace systemhooks {

// The memory the system can give now without swapping, in bytes; nothing when it does not say.
std::optional<std::uint64_t> availableMemoryBytes();

// To be called first in main, before anything opens a file: a standard output the caller
// closed is held by a descriptor that takes no writes, so no file opened later takes its
// number and receives the output, and opening "-" says it is closed.
void guardStandardOutput();
// Whether guardStandardOutput found it closed. A module with its own copy of these hooks is
// told so by the program that loaded it, whose start made the finding.
bool isStandardOutputClosed();
void markStandardOutputClosed();

// Ends the process with status at once: no exit handler of the program or of a module it
// loaded runs, and no static object is destroyed (Windows' _exit still runs each DLL's).
[[noreturn]] void exitAtOnce(int status);

// The full path of a module of the program's own (a name without its system's ending), kept
// with the executable: in modules/ beside it on Linux (in the build folder and the installed
// program's <prefix>/lib/vortella, the links in <prefix>/bin resolved), beside it on Windows,
// where a DLL's own libraries are looked for in the executable's folder.
QString programModulePath(const char *name);
// Why a module's file cannot be loaded whole, said before loading it: a copy cut short whose
// segments reach past its end would end the process inside the system's loader (a bus error)
// instead of being refused. Empty when it looks whole, or when the loader refuses such a file
// itself (Windows).
QString moduleFileDamage(const QString &path);

// The Qt platform a command-line program sets text on without a screen or a display.
const char *screenlessPlatform();

// Opens a device, a pipe or (for "-") standard output for plain writing, in binary mode; null
// with the reason when not. A pipe nobody reads does not block the open for ever.
std::unique_ptr<QFile> openDirect(const QString &path, QString &failure);

// For a link that cannot be followed, why it cannot be written through (its target is not
// merely missing); empty otherwise.
QString unfollowableLinkFailure(const QString &path);

// Whose the entry at path is, for a file the program keeps for the user: a file or link that
// another user placed there (root's settings beside a portable copy may be such a decoy of a
// system file) is not written through. Systems without owners of this kind answer Own.
enum class FileOwner {
    Missing,            // nothing of that name
    Own,                // the user's file, or the user's link to one of the user's files
    OthersFile,         // a file of another user
    OthersLink,         // a symbolic link another user made
    LinkToOthersFile,   // the user's link to another user's file
};
FileOwner ownerOf(const QString &path);

// Writes what the file holds through to the disk, so that a rename after it cannot leave an
// empty file behind after a crash and a full disk that the cache hid is told. False with errno
// set on failure.
bool syncToDisk(QFileDevice &file);

// strtold of a plain ASCII number with a decimal point, whatever the process's locale.
long double readLongDouble(const char *text, char **end);

// The language of the user's interface, "ru" or "en", when the system keeps one apart from the
// environment's locale variables (Windows); empty where those variables are the only source.
QString userInterfaceLanguageCode();

// The folder holding each user's "Vortella" settings folder.
QString userSettingsBase();
// Whether the program in programDir was installed (not unpacked or built there), and where an
// installed program's system-wide starting settings file lies.
bool installedProgram(const QString &programDir);
QString systemSettingsFile(const QString &programDir);

// The font files of the windows' face, Tahoma (regular and bold), by absolute path, for when
// the system's font list lacks it: Wine's copy on Linux (Debian's fonts-wine), the system's
// Fonts folder on Windows. Some of them may not exist.
QStringList windowFontFiles();

// The system's help viewer for a compiled help file at a page: the program and its arguments.
struct ProgramCall
{
    QString program;
    QStringList arguments;
};
ProgramCall helpViewerCall(const QString &chmPath, const QString &page);

// Text of --help, --version and command-line errors from the windowed program: on standard
// output or error where there is one, else where the user sees it.
void showCommandLineText(const QString &text, bool error);

// Keyboard layouts by identifier ("00000419"): loaded and made active where the system has
// per-application layouts; elsewhere only recorded. load returns the identifier it was given.
QString loadKeyboardLayout(const QString &identifier);
void activateKeyboardLayout(const QString &identifier);

} // namespace systemhooks

} // namespace vortella

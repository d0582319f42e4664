#pragma once

#include <QString>

#include <functional>

namespace vortella {

// Where the window's settings file lives.
//
// An installed program (its executable in <prefix>/lib/vortella) never writes beside itself:
// each user, root too, saves into $XDG_CONFIG_HOME/Vortella/Vortella.ini, which until the first
// save is read from the system-wide file <sysconf>/vortella/Vortella.ini (/etc/vortella for the
// prefix /usr, <prefix>/etc/vortella otherwise), where an administrator gives a classroom its
// starting colours.
//
// Any other program (a build folder, a folder the user unpacked) keeps the file beside the
// executable when that folder can be written; otherwise the user's own file is used as above,
// read from the file beside the executable until the first save.
//
// On Windows the user's file is %APPDATA%\Vortella\Vortella.ini; a program is installed when
// the installer's Uninstall.exe lies beside it, and then starts from the administrator's
// %ProgramData%\Vortella\Vortella.ini, else from the Vortella.ini installed beside it.
class SettingsLocation
{
public:
    // Answers whether a folder may receive files; tests put their own answer in.
    using WritableCheck = std::function<bool(const QString &folder)>;

    static constexpr char16_t kFileName[] = u"Vortella.ini";
    static constexpr char16_t kUserFolderName[] = u"Vortella";

    // The file the colours are saved to, and the file read in its place while it does not
    // exist (empty when there is none). Nothing is created before a save.
    struct Files
    {
        QString own;
        QString seed;
        // The program's folder, when it could not be written and own stands in for the file
        // beside the program (the user is told where the colours went); empty otherwise.
        QString lockedFolder;
    };

    // Whether a file can be created in the folder, found by creating one and removing it: the
    // access rights alone do not tell (Qt does not read Windows' permission lists, and an
    // immutable or read-only mounted folder refuses root too).
    static bool folderWritable(const QString &folder);

    // $XDG_CONFIG_HOME/Vortella, or ~/.config/Vortella when the variable is unset, empty or
    // not an absolute path (on Windows %APPDATA%\Vortella).
    static QString userFolder();

    // Whether programDir is the installed layout's <prefix>/lib/vortella.
    static bool installed(const QString &programDir);
    // The system-wide file of an installed program in programDir.
    static QString systemFile(const QString &programDir);

    // The files for a program in programDir.
    static Files resolve(const QString &programDir, const QString &userFolder,
                         const WritableCheck &writable = &folderWritable);

    // The files for the running executable.
    static Files defaultFiles();
};

} // namespace vortella

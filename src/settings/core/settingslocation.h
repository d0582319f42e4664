#pragma once

#include <QString>

#include <functional>

namespace vortella {

// Where the window's settings file lives. Beside the executable when its folder can be
// written (a build folder, a folder the user unpacked); otherwise, for an installed program,
// in the user's own configuration folder, first filled from the file beside the executable.
class SettingsLocation
{
public:
    // Answers whether a folder may receive files; tests put their own answer in.
    using WritableCheck = std::function<bool(const QString &folder)>;

    static constexpr char16_t kFileName[] = u"Vortella.ini";
    static constexpr char16_t kUserFolderName[] = u"Vortella";

    // The folder's own answer (the access rights of the running user).
    static bool folderWritable(const QString &folder);

    // $XDG_CONFIG_HOME/Vortella, or ~/.config/Vortella when the variable is unset, empty or
    // not an absolute path.
    static QString userFolder();

    // The settings file for a program in programDir. When the per-user file is chosen and
    // does not exist yet, its folder is created and the file beside the program, when there
    // is one, is copied into it; a failed copy leaves the defaults, never an error.
    static QString resolve(const QString &programDir, const QString &userFolder,
                           const WritableCheck &writable = &folderWritable);

    // The file for the running executable.
    static QString defaultPath();
};

} // namespace vortella

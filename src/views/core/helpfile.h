#pragma once

#include "base/language.h"

#include <QString>

namespace vortella {

class Desktop;

// The help: a compiled HTML help file beside the program, its pages also as plain HTML in
// the folder "help" beside it; the English help as "vortella-en.chm" and "help-en", with the
// same page names. Each page is there as ".html"; the contents page, the one the
// menu opens, also under its ".htm" name.
inline constexpr char16_t kHelpFileName[] = u"vortella.chm";
inline constexpr char16_t kHelpContentsPage[] = u"newitem2.htm";
inline constexpr char16_t kHelpPagesFolder[] = u"help";
inline constexpr char16_t kEnglishHelpFileName[] = u"vortella-en.chm";
inline constexpr char16_t kEnglishHelpPagesFolder[] = u"help-en";

// The help file and the pages' folder of a language.
QString helpFileName(Language language);
QString helpPagesFolder(Language language);

// Opens the help file of the program's folder at a page: in the system's CHM viewer (xchm on
// Linux, hh.exe on Windows), otherwise
// through the desktop's handler for the file, otherwise the page in the browser. The
// current directory plays no part. Empty when one of them took it, else the message to show.
QString openHelp(Desktop &desktop, const QString &programDir, const QString &fileName,
                 const QString &page,
                 const QString &pagesFolder = QString::fromUtf16(kHelpPagesFolder));

} // namespace vortella

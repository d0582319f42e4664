#pragma once

#include <QString>

namespace vortella {

class Desktop;

// The help: a compiled HTML help file beside the program, its pages also as plain HTML in
// the folder "help" beside it. Each page is there as ".html"; the contents page, the one the
// menu opens, also under its ".htm" name.
inline constexpr char16_t kHelpFileName[] = u"vortella.chm";
inline constexpr char16_t kHelpContentsPage[] = u"newitem2.htm";
inline constexpr char16_t kHelpPagesFolder[] = u"help";

// Opens the help file of the program's folder at a page: in the CHM viewer xchm, otherwise
// through the desktop's handler for the file, otherwise the page in the browser. The
// current directory plays no part. Empty when one of them took it, else the message to show.
QString openHelp(Desktop &desktop, const QString &programDir, const QString &fileName,
                 const QString &page);

} // namespace vortella

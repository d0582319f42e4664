// Turns the About window's plain credit lines into the stored lines the program deciphers.
// Usage: vortella-encode-credits [--cpp] FILE
// FILE holds the lines in UTF-8, one a line (seven for the window); each character must have
// a place in code page 1251. The output, one stored line a line (or, with --cpp, as the
// initialiser of the program's table), goes to standard output.

#include "views/core/codepage1251.h"
#include "views/core/credits.h"
#include "views/core/creditscoder.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

using namespace vortella;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool cpp = args.removeAll(QStringLiteral("--cpp")) > 0;
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: vortella-encode-credits [--cpp] FILE\n";
        return 2;
    }
    QFile file(args.front());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err << "cannot read " << args.front() << ": " << file.errorString() << "\n";
        return 1;
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();

    QTextStream out(stdout);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QByteArray> bytes = toCodePage1251(lines[i]);
        if (!bytes) {
            err << "line " << i + 1 << " has a character outside code page 1251\n";
            return 1;
        }
        const QString stored = encodeCredits(kCreditsKey, creditsChainWord(int(i)),
                                             std::uint32_t(bytes->size()), *bytes);
        if (stored.isEmpty()) {
            err << "line " << i + 1 << " is too long\n";
            return 1;
        }
        if (cpp)
            out << "    \"" << stored << "\",\n";
        else
            out << stored << "\n";
    }
    return 0;
}

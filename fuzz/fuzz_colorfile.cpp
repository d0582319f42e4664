// Any file, a save of any table, a load: the table comes back, and every line of the file
// that is not one of the 24 values is still there, unchanged and in its order.
#include "settings/core/colorfile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vortella;

namespace {

struct Line
{
    QByteArray content, end;
};

// Lines end at "\n", "\r\n" or a lone "\r".
std::vector<Line> splitLines(const QByteArray &t)
{
    std::vector<Line> lines;
    qsizetype i = 0;
    while (i < t.size()) {
        qsizetype e = i;
        while (e < t.size() && t[e] != '\n' && t[e] != '\r')
            ++e;
        qsizetype next = e;
        if (next < t.size())
            next += (t[next] == '\r' && next + 1 < t.size() && t[next + 1] == '\n') ? 2 : 1;
        lines.push_back({t.mid(i, e - i), t.mid(e, next - e)});
        i = next;
    }
    return lines;
}

[[noreturn]] void fail(const char *what, const QByteArray &before, const QByteArray &after)
{
    std::fprintf(stderr, "%s\n--- before (%d bytes)\n%s\n--- after (%d bytes)\n%s\n", what,
                 int(before.size()), before.toPercentEncoding(" =[];#\n").constData(),
                 int(after.size()), after.toPercentEncoding(" =[];#\n").constData());
    std::abort();
}

bool isNumber(QByteArrayView s)
{
    if (s.startsWith('-'))
        s = s.sliced(1);
    if (s.isEmpty())
        return false;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// The line with only its value changed: the text up to the "=" kept, the part that differs
// made of digits and a sign.
bool isValueEdit(const QByteArray &before, const QByteArray &after)
{
    const qsizetype eq = before.indexOf('=');
    if (eq < 0)
        return false;
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix
           && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    if (prefix <= eq)
        return false;
    for (char c : after.mid(prefix, after.size() - prefix - suffix)) {
        if (c != '-' && (c < '0' || c > '9'))
            return false;
    }
    return true;
}

// What a save may add: a blank line, a colour section's header, or one of its keys.
bool isAddedLine(const QByteArray &line)
{
    if (line.isEmpty())
        return true;
    for (int i = 0; i < ColorTable::SlotCount; ++i) {
        if (line == '[' + ColorTable::slotName(ColorTable::Slot(i)).toLatin1() + ']')
            return true;
    }
    return line.size() > 2 && (line[0] == 'R' || line[0] == 'G' || line[0] == 'B')
           && line[1] == '=' && isNumber(QByteArrayView(line).sliced(2));
}

void checkOtherLinesKept(const QByteArray &before, const QByteArray &after)
{
    const std::vector<Line> a = splitLines(before), b = splitLines(after);
    size_t j = 0, edited = 0, added = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // The last line may have gained its end.
        const bool last = i + 1 == a.size();
        for (;; ++j) {
            if (j == b.size())
                fail("a line of the file is lost", before, after);
            const bool endKept = b[j].end == a[i].end || (last && a[i].end.isEmpty());
            if (endKept && b[j].content == a[i].content)
                break;
            if (endKept && isValueEdit(a[i].content, b[j].content)) {
                ++edited;
                break;
            }
            if (!isAddedLine(b[j].content))
                fail("a line changed, or a line added that a save does not write", before, after);
            added += !b[j].content.isEmpty();
        }
        ++j;
    }
    for (; j < b.size(); ++j) {
        if (!isAddedLine(b[j].content))
            fail("a line added at the end that a save does not write", before, after);
        added += !b[j].content.isEmpty();
    }
    if (edited > 24 || added > 32)
        fail("more lines written than the table has", before, after);
}

// A line start of the text, chosen by the input.
qsizetype lineStart(const QByteArray &t, unsigned pick)
{
    std::vector<qsizetype> starts{0};
    for (const Line &line : splitLines(t))
        starts.push_back(starts.back() + line.content.size() + line.end.size());
    if (!t.isEmpty() && !t.endsWith('\n') && !t.endsWith('\r'))
        starts.pop_back();   // the end of an unfinished last line is no line start
    return starts[pick % starts.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    ColorTable table;
    for (int i = 0; i < ColorTable::SlotCount; ++i) {
        ColorSlot &c = table.slot(ColorTable::Slot(i));
        c.R = in.ConsumeIntegral<std::int32_t>();
        c.G = in.ConsumeIntegral<std::int32_t>();
        c.B = in.ConsumeIntegral<std::int32_t>();
    }
    const unsigned pick = in.ConsumeIntegral<std::uint16_t>();
    const std::vector<char> bytes = in.ConsumeRemainingBytes<char>();
    const QByteArray before(bytes.data(), qsizetype(bytes.size()));

    const ColorTable loaded = ColorFile::parse(before);
    const QByteArray after = ColorFile::merge(before, table);
    if (!(ColorFile::parse(after) == table))
        fail("the saved table does not read back", before, after);
    checkOtherLinesKept(before, after);
    if (ColorFile::merge(after, table) != after)
        fail("a second save of the same table changes the file", before, after);

    // A malformed line or a byte-order mark at the start of a line costs nothing else.
    QByteArray withJunk = before;
    withJunk.insert(lineStart(before, pick), "[\n\xEF\xBB\xBF");
    if (!(ColorFile::parse(withJunk) == loaded))
        fail("a lone [ line and a byte-order mark changed what is read", before, withJunk);
    return 0;
}

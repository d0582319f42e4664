// Any file read as a lesson: either a LessonError, or a lesson that, written and read again,
// gives back every value, title and note, the writing keeping each line it did not set.
#include "lesson/core/lessonerror.h"
#include "lesson/core/lessonreader.h"
#include "lesson/core/lessonwriter.h"

#include <cstdio>
#include <cstdlib>

using namespace vortella;

namespace {

[[noreturn]] void fail(const char *what, const QByteArray &before, const QByteArray &after)
{
    std::fprintf(stderr, "%s\n--- read (%d bytes)\n%s\n--- written (%d bytes)\n%s\n", what,
                 int(before.size()), before.constData(), int(after.size()), after.constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    Lesson lesson;
    try {
        lesson = LessonReader::parse(text, QStringLiteral("fuzz.vortella"));
    } catch (const LessonError &) {
        return 0;
    }
    const QByteArray written = LessonWriter::text(lesson);
    Lesson again;
    try {
        again = LessonReader::parse(written, QStringLiteral("fuzz.vortella"));
    } catch (const LessonError &e) {
        fail(qPrintable(e.message()), text, written);
    }
    // A title or note written over a value that held "\" followed by a line end may read
    // back otherwise only if the reader lost it: compare what the lesson holds.
    if (again.values != lesson.values)
        fail("values changed", text, written);
    if (again.titles != lesson.titles || again.notes != lesson.notes)
        fail("title or note changed", text, written);
    // Written once more, the text stands still.
    if (LessonWriter::text(again) != written)
        fail("a second writing changed the text", text, written);
    return 0;
}

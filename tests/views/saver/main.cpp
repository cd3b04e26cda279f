// Usage: lesson_saver FROM TO
// Opens the lesson FROM, prints "saving", saves it as TO and prints "saved". Tests end it at a
// moment of their choosing, as a power cut or a crash would end the board; so that it is still
// there to be ended after its save, it waits for the end of its input.

#include "foundation/Folders.h"
#include "pages/PageScene.h"
#include "views/lesson/LessonFile.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {
void say(const char* line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("Usage: lesson_saver FROM TO\n", stderr);
        return 2;
    }
    const QTemporaryDir work;
    setTempPath(work.path());

    const LessonContent lesson = readLessonFile(arguments[1]);
    if (!lesson.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(lesson.error));
        return 1;
    }
    QList<PageScene*> pages;
    for (const auto& page : lesson.pages)
        pages << page.get();

    say("saving");
    const QString error = writeLessonFile(arguments[2], lesson.viewSize, pages);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    say("saved");
    while (std::getchar() != EOF) {
    }
    return 0;
}

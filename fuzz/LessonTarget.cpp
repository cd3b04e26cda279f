// The lesson file, read as opening it would, and each page it yields drawn once.

#include "BoardProcess.h"
#include "FuzzTarget.h"

#include "pages/PageScene.h"
#include "views/lesson/LessonFile.h"

#include <QImage>
#include <QPainter>

namespace {
constexpr QSize kThumbnail(64, 48);
}

bool fuzzOne(const QByteArray& input)
{
    const LessonContent content = readLessonFile(scratchFileWith(input, "lesson.iwb"));
    QImage picture(kThumbnail, QImage::Format_ARGB32_Premultiplied);
    for (const auto& page : content.pages) {
        QPainter painter(&picture);
        page->render(&painter);
    }
    return content.error.isEmpty();
}

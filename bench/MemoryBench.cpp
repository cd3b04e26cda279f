/*
 * Measures how much more memory the process holds after leafing through 200 picture pages than
 * after a lesson of one. A single board saves both lessons, then opens the small and the large one
 * in turn and shows their pages. The small lesson's reading covers the program itself, so the
 * difference is the cost of 199 more pages.
 */
#include "BenchBoard.h"
#include "Measuring.h"

#include "foundation/Folders.h"
#include "pages/PageScene.h"
#include "views/lesson/Lesson.h"
#include "views/lesson/LessonDocument.h"

#include <QCoreApplication>
#include <QPainter>

#include <malloc.h>

namespace {

StoredPicture slide(int number)
{
    QImage picture(1920, 1080, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(number, 40, 255));
    QPainter painter(&picture);
    painter.setFont(QFont({}, 40));
    painter.drawText(picture.rect(), Qt::TextWordWrap,
                     QString("Slide %1 says this. ").arg(number).repeated(30));
    painter.end();
    // Going through PNG makes the picture start from encoded data.
    return StoredPicture::fromPng(StoredPicture(picture).png());
}

double mebibytesAfterLeafing(BenchBoard& board, const QString& path)
{
    board.view().document().openPath(path);
    // Carries out the deletions left over from the previous lesson, so that the trim below can
    // give their memory back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0); // or what earlier figures have freed would hide the growth
    for (int page = 0; page < board.view().lesson().pageCount(); ++page) {
        board.view().lesson().gotoPage(page);
        BenchBoard::paint();
    }
    return residentMebibytes();
}

void MemoryOf200PicturePages(benchmark::State& state)
{
    for ([[maybe_unused]] auto once : state) {
        BenchBoard board;
        const QString one = tempPath() + "one.iwb";
        const QString many = tempPath() + "many.iwb";
        board.page().background().setBackgroundImage(slide(0));
        board.view().document().saveTo(one);
        for (int number = 1; number < 200; ++number)
            board.view().lesson().newPicturePage(slide(number));
        board.view().document().saveTo(many);

        const double base = mebibytesAfterLeafing(board, one);
        // Decoded, a picture takes 1920 x 1080 x 4 bytes, about 7.9 MiB. The target leaves some
        // 0.5 MiB for each of the 199 pages, so it cannot be met with all of them kept decoded.
        reportFigure(state, "MiB", mebibytesAfterLeafing(board, many) - base, 100);
    }
}
TABULO_FIGURE(MemoryOf200PicturePages);

} // namespace

#pragma once

#include "support/BoardFixture.h"
#include "support/FileContents.h"
#include "support/Images.h"
#include "support/Wait.h"
#include "views/lesson/LessonDocument.h"

#include <QMimeData>
#include <QProcess>

/// The board, with ways to get clips and models onto it.
class PlayerFixture : public BoardFixture
{
protected:
    template <typename Object>
    Object& last() const
    {
        return dynamic_cast<Object&>(*page().objects().last());
    }

    /// A file made from one of ffmpeg's own sources.
    QString clip(const QString& name, const QString& source) const
    {
        const QString path = folder.filePath(name);
        EXPECT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", source, path}),
                  0);
        return path;
    }

    /// At (200, 100).
    void drop(const QUrl& url)
    {
        QMimeData data;
        data.setUrls({url});
        dropOn(view, data, {200, 100});
    }

    void reopen()
    {
        const QString path = folder.filePath("lesson.iwb");
        ASSERT_TRUE(view.document().saveTo(path) && view.document().openPath(path));
    }

    /// Waits for that colour on the display.
    [[nodiscard]] bool shows(const QPointF& point, const QColor& color) const
    {
        return waitFor([&] {
            const QPoint pixel = view.viewport()->mapToGlobal(view.mapFromScene(point));
            return colorsMatch(screenshot().pixelColor(pixel), color, 20);
        });
    }
};

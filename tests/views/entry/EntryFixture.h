#pragma once

#include "elements/content/TextObject.h"
#include "pages/PageEditor.h"
#include "support/BoardFixture.h"
#include "support/Wait.h"

#include <QWindow>

/// The board, worked through its windows as the window system would.
class EntryFixture : public BoardFixture
{
protected:
    TextObject* addText(const QString& html, const QPointF& pos = {100, 600})
    {
        page().editor().addText(html, pos);
        return lastText();
    }

    TextObject* lastText() const
    {
        return qobject_cast<TextObject*>(page().objects().value(page().objects().size() - 1));
    }

    /// Goes to whatever lies on top there.
    static void dragOn(QWidget& window, const QPolygon& points)
    {
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, points.first());
        for (const QPoint& point : points)
            QTest::mouseMove(window.windowHandle(), point);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, points.last());
    }
};

#pragma once

#include "pages/input/InputTool.h"
#include "pages/input/StrokePipeline.h"

#include <QHash>

/// The pens. Each pointer draws a stroke of its own; they join the page when the last one lifts.
class PenTool : public InputTool
{
public:
    PenTool(PageScene& page, PageEditor& editor, PageHistory& history)
        : m_page(page), m_pipeline(page, editor, history)
    {
    }

    bool press(const Pointer& pointer) override;
    void move(const Pointer& pointer) override;
    void release(const Pointer& pointer) override;
    void finish() override;
    void paint(QPainter& painter, const QRectF& exposed) const override;

    bool isWriting(int pointerId) const { return m_writers.contains(pointerId); }
    void releaseBuffer() { m_pipeline.buffer().release(); }

private:
    struct Writer
    {
        LiveStroke* live = nullptr;
        QPointF lastPos;
        int brushWidth = 0;
    };

    void adaptBrushToSpeed(Writer& writer, const Pointer& pointer) const;
    void addPoint(Writer& writer, const Pointer& pointer, bool last, bool showNow);

    PageScene& m_page;
    StrokePipeline m_pipeline;
    QHash<int, Writer> m_writers; ///< by pointer id
};

#pragma once

#include "pages/input/InputTool.h"
#include "pages/input/StrokePipeline.h"

#include <QHash>

/// The pens. Each pointer draws a stroke of its own; they join the page when the last one lifts.
class PenTool : public InputTool
{
public:
    explicit PenTool(PageScene& page) : m_page(page), m_pipeline(page) {}

    bool press(const Pointer& pointer) override;
    void move(const Pointer& pointer) override;
    void release(const Pointer& pointer) override;
    void finish() override;

    StrokeBuffer& buffer() { return m_pipeline.buffer(); }

private:
    PageScene& m_page;
    StrokePipeline m_pipeline;
    QHash<int, LiveStroke*> m_strokes; ///< by pointer id
};

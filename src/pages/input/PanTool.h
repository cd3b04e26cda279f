#pragma once

#include "pages/input/InputTool.h"

/// The free-move mode: a drag takes every object of the page along.
class PanTool : public InputTool
{
public:
    explicit PanTool(PageScene& page) : m_page(page) {}

    bool press(const Pointer& pointer) override;
    void move(const Pointer& pointer) override;
    void release(const Pointer& pointer) override;
    void finish() override {}

    /// Moves every object back by all that was dragged so far, as a new undo entry.
    void resetPan();

private:
    PageScene& m_page;
    QPointF m_lastPos;
    QPointF m_panTotal;
};

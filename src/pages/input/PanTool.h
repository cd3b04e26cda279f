#pragma once

#include "pages/input/InputTool.h"

class PageEditor;

/// The free-move mode: a drag takes every object of the page along.
class PanTool : public InputTool
{
public:
    PanTool(PageScene& page, PageEditor& editor) : m_page(page), m_editor(editor) {}

    bool press(const Pointer& pointer) override;
    void move(const Pointer& pointer) override;
    void release(const Pointer& pointer) override;
    void finish() override {}

    /// Moves every object back by all that was dragged so far, as a new undo entry.
    void resetPan();

private:
    PageScene& m_page;
    PageEditor& m_editor;
    QPointF m_lastPos;
    QPointF m_panTotal;
};

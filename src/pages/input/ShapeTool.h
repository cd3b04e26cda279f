#pragma once

#include "pages/input/InputTool.h"

class BaseObject;

/// Drags out a figure, a line or a table. It is on the page, and under undo, from the press on.
class ShapeTool : public InputTool
{
public:
    explicit ShapeTool(PageScene& page) : m_page(page) {}

    bool press(const Pointer& pointer) override;
    void move(const Pointer& pointer) override;
    void release(const Pointer& pointer) override;
    void finish() override;

private:
    PageScene& m_page;
    QPointF m_pressPoint;
    BaseObject* m_currentItem = nullptr;
};

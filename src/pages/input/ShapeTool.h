#pragma once

#include "pages/input/InputTool.h"

class BaseObject;

/// Drags out a figure, a line or a table. It is on the page, and under undo, from the press on.
class PageEditor;

class ShapeTool : public InputTool
{
public:
    ShapeTool(PageScene& page, PageEditor& editor) : m_page(page), m_editor(editor) {}

    bool press(const Pointer& pointer) override;
    void move(const Pointer& pointer) override;
    void release(const Pointer& pointer) override;
    void finish() override;

private:
    PageScene& m_page;
    PageEditor& m_editor;
    QPointF m_pressPoint;
    BaseObject* m_currentItem = nullptr;
};

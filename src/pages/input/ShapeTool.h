#pragma once

#include "pages/input/InputTool.h"

#include <QObject>

class BaseObject;
class PageEditor;

/// Drags out a figure, a line or a table. It is on the page, and under undo, from the press on.
class ShapeTool : public QObject, public InputTool
{
    Q_OBJECT

public:
    ShapeTool(PageScene& page, PageEditor& editor) : m_page(page), m_editor(editor) {}

    bool press(const Pointer& pointer) override;
    void move(const Pointer& pointer) override;
    void release(const Pointer& pointer) override;
    void finish() override;

signals:
    /// The shape has its final size and place.
    void shapeFinished(BaseObject* shape);

private:
    PageScene& m_page;
    PageEditor& m_editor;
    QPointF m_pressPoint;
    BaseObject* m_currentItem = nullptr;
};

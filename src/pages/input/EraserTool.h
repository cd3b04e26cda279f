#pragma once

#include "pages/ToolMode.h"
#include "pages/input/InputTool.h"

class PageEditor;

/// The erasers, and the palm.
class EraserTool : public InputTool
{
public:
    EraserTool(PageScene& page, PageEditor& editor) : m_page(page), m_editor(editor) {}

    /// Takes up the eraser of the page's mode.
    bool press(const Pointer& pointer) override;
    void move(const Pointer& pointer) override { eraseTowards(pointer.pos); }
    void release(const Pointer&) override { finish(); }
    void finish() override;
    void paint(QPainter& painter, const QRectF& exposed) const override;

    /// Takes up a point eraser as large as a hand, whatever the page's mode.
    void beginPalm(const QSizeF& size) { begin(ToolMode::PointEraser, size); }

private:
    void begin(ToolMode mode, const QSizeF& size);
    void eraseTowards(const QPointF& point);
    void eraseAt(const QPointF& point);
    void eraseEnclosedStrokes();
    void showSquare(const QRectF& square);

    PageScene& m_page;
    PageEditor& m_editor;
    bool m_erasing = false;
    ToolMode m_mode = ToolMode::PointEraser;
    QSizeF m_size;
    QRectF m_square;
};

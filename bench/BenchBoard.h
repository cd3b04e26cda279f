#pragma once

#include "app/WhiteBoard.h"
#include "views/GraphicsView.h"

/// The real main window, full screen, and lessons to fill it with.
class BenchBoard
{
public:
    BenchBoard();

    WhiteBoard& window() { return m_window; }
    GraphicsView& view() const { return *m_window.graphicsView(); }
    PageScene& page() const { return *view().currentPage(); }

    /// Handwriting-sized strokes of 40 points, with their history, all over `area`.
    void addStrokes(int count, const QRectF& area = {20, 20, 1820, 960});

    /// Returns when all that is pending has been painted.
    static void paint();

private:
    WhiteBoard m_window;
};

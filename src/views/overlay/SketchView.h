#pragma once

#include "foundation/CommandTable.h"
#include "pages/ToolMode.h"
#include "views/overlay/FoldableToolbar.h"

#include <QGraphicsView>

class PageScene;

/// A surface to write on that is no part of the lesson and is never saved, with a foldable tool
/// bar. Its close button closes its window.
class SketchView : public QGraphicsView
{
public:
    PageScene* currentPage() const;
    FoldableToolbar& toolbar() const { return *m_toolbar; }
    void actionClicked(ActionId id) { m_commands.run(id); }

protected:
    SketchView(const QSize& size, FoldableToolbar::Buttons buttons, QWidget* parent);

    /// A page of the view's size, which belongs to the view.
    PageScene* createPage();
    void showPage(PageScene* page);

    CommandTable m_commands;

private:
    void setToolMode(ToolMode mode);

    FoldableToolbar* m_toolbar;
    ToolMode m_toolMode = ToolMode::Pencil;
};

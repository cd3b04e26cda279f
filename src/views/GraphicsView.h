#pragma once

#include "foundation/CommandTable.h"

#include <QGraphicsView>
#include <QRegion>

class ContextMenus;
class CaptureCommands;
class Lesson;
class LessonDocument;
class PageScene;
class TextEntry;
class ToolSettings;

/// The board: it shows the lesson's current page and runs commands. Each job behind it is a class
/// of its own that enters its commands into the view's table. It doesn't know the window, the tool
/// bar or the dock: it emits, and they connect.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GraphicsView(QWidget* parent = nullptr);
    ~GraphicsView() override;

    Lesson& lesson() const { return *m_lesson; }
    LessonDocument& document() const { return *m_document; }
    ToolSettings& toolSettings() const { return *m_toolSettings; }
    ContextMenus& menus() const { return *m_menus; }
    PageScene* currentPage() const;

    const CommandTable& commands() const { return m_commands; }
    void actionClicked(ActionId id);
    void closeMagnifier();

    /// Takes a text that another program has sent.
    void handInText(const QString& text);

    /// What lies over the board, in the view's coordinates: the teaching tools keep their grips
    /// and buttons out of it.
    void setCoveredArea(const QRegion& area);

    /// Asks the window for the board, or to get it out of the way.
    void requestBoardVisible(bool visible) { emit boardVisibilityWanted(visible); }
    /// The same for the floating tool bar alone.
    void requestToolbarVisible(bool visible) { emit toolbarVisibilityWanted(visible); }

signals:
    void enableAction(ActionId actID, bool enable);
    /// Another page is shown, or the number of pages has changed.
    void currentPageChanged(int index, int count);
    /// The page looks different; null when all pages may.
    void pageUpdated(PageScene* page);
    /// The board is pressed, and the page has yet to learn of it.
    void pressed();
    void aboutToRunCommand();
    /// A link leads to this presentation.
    void lectureWanted(const QString& path);
    void blackScreen();
    /// Asks the window to get itself and its tool bar out of the way, and to come back.
    void boardVisibilityWanted(bool visible);
    /// The same for the floating tool bar alone.
    void toolbarVisibilityWanted(bool visible);

protected:
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void setupViewport(QWidget* viewport) override;

private:
    void connectPage(PageScene* page);
    void pageSwitch(PageScene* oldPage, PageScene* newPage);
    void cacheBackgroundIfDear();
    /// Lets the widgets behind the viewport go unpainted while the page hides them.
    void paintOnlyThePageIfItCovers();
    void fitLesson();
    void announceCurrentPage();
    void announceUndoState();
    void updateToolReach(PageScene* page) const;

    CommandTable m_commands;
    CaptureCommands* m_capture = nullptr;
    Lesson* m_lesson;
    LessonDocument* m_document;
    TextEntry* m_textEntry = nullptr;
    ToolSettings* m_toolSettings;
    ContextMenus* m_menus = nullptr;
    QRegion m_coveredArea;
};

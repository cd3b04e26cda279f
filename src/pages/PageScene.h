#pragma once

#include "elements/BaseObject.h"
#include "pages/DrawingSettings.h"
#include "pages/ToolMode.h"

#include <QGraphicsScene>
#include <QTouchEvent>

#include <memory>

class AnimateManager;
class Gesture;
class ObjectStack;
class PageBackground;
class PageCamera;
class PageEditor;
class PageHistory;
class PageInput;
class PageTools;
class ObjectRelay;
class QTextDocument;
class Recorder;
class TableObject;

/// What a change to a page touches. Whoever hears PageScene::pageChanged picks what concerns it.
enum class PageChange {
    Kept = 0x1,     ///< something that saving the page would keep
    Drawn = 0x2,    ///< objects came, went or were drawn anew: the views trace the page again
    Sent = 0x4,     ///< the classroom is sent the whole page again
    Backdrop = 0x8, ///< only the look of the background, which isn't saved
};
Q_DECLARE_FLAGS(PageChanges, PageChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(PageChanges)
Q_DECLARE_METATYPE(PageChanges)

/// One page of a lesson. It holds the objects and is the front of the small classes that do the
/// work on them. It doesn't know which view shows it: it emits, and the view connects.
///
/// Its scene rectangle is the page. That is the desktop's, unless the lesson was made on a screen
/// of another size, so things are placed by sceneRect() and never by the desktop's size.
class PageScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit PageScene(QObject* parent = nullptr);
    ~PageScene() override;

    PageBackground& background() const { return *m_background; }
    PageTools& tools() const { return *m_tools; }
    PageCamera& camera() const { return *m_camera; }
    PageHistory& history() const { return *m_history; }
    Recorder& recorder() const { return *m_recorder; }
    /// Edits that are one undo entry each.
    PageEditor& editor() const { return *m_editor; }
    /// The steps of the drag, pinch or erasure that is under way.
    Gesture& gesture() const { return *m_gesture; }
    PageInput& input() const { return *m_input; }
    AnimateManager& animateManager() const { return *m_animateManager; }

    int pageId() const { return m_pageId; }
    void setPageId(int id);

    /// The stamp that the page's record came with, and is written with again.
    int stamp() const { return m_stamp; }
    void setStamp(int stamp) { m_stamp = stamp; }

    /// From bottom to top.
    ObjectList objects() const;
    bool holds(const BaseObject* object) const;
    BaseObject* findObject(int id) const;
    /// Null unless the item is an object of this page.
    BaseObject* objectOf(QGraphicsItem* item) const;
    bool hasHiddenObjects() const;
    bool hasOpenglObject() const;
    /// Those of the items that are objects of this page and not locked, from bottom to top.
    ObjectList selectedObjects(const QList<QGraphicsItem*>& items) const;
    ObjectList selectedObjects() const { return selectedObjects(selectedItems()); }
    /// As setSelectionArea(area), with the objects that are hit beyond their bounds (HitLookup).
    void selectHitBy(const QPainterPath& area);

    /// These two make no undo entry; see editor(). The page owns every object that has been on it,
    /// since its history may bring any of them back.
    void addObject(BaseObject* object);
    void removeObject(BaseObject* object);
    /// Takes ownership of an object, if the page hasn't yet, without putting it on the page.
    void adopt(BaseObject* object);
    /// A z value above all that the page's objects have had.
    qreal reservePlace();
    /// Swaps two objects' places in the stacking order.
    void exchangeObjects(BaseObject* first, BaseObject* second);

    const DrawingSettings& settings() const { return m_settings; }
    void setSettings(const DrawingSettings& settings) { m_settings = settings; }
    ToolMode toolMode() const { return m_toolMode; }
    void setToolMode(ToolMode mode);

    /// The page and every object on it or beside it.
    QRectF contentRect() const;
    /// A picture of `size` points, made for a screen of `pixelRatio` pixels to a point.
    QPixmap renderThumbnail(const QSize& size, qreal pixelRatio = 1);

    /// Brings a replay or an animation to its end at once. Whoever saves, exports or sends the
    /// page calls this first.
    void finishPlayback();
    /// Called before the page is shown: indexes its objects by place, which a page out of sight
    /// does without.
    void activate();
    /// Called before another page is shown: ends what is under way and frees what it can.
    void deactivate();
    void releaseDecoded() const;
    /// Called before the page is shown through `toDevice`, from the scene to the screen's pixels:
    /// decodes what its first paint would, all at once.
    void decodeAhead(const QTransform& toDevice) const;

    /// The one road by which every edit tells the lesson, the views, the thumbnails and the
    /// classroom that the page has changed.
    void markChanged(PageChanges what);
    /// Asks whoever shows the page to open what a link names, as a click on a link does.
    void openLink(LinkerType type, const QString& link) { emit openLinker(type, link); }

signals:
    void pageChanged(PageScene* page, PageChanges what);
    /// A 3-D model has come onto the page or left it, in whatever way.
    void modelsChanged();

    // For the classroom
    void sendObject(BaseObject* obj);
    void sendUpdateObject(BaseObject* obj);

    void openLinker(LinkerType linkerType, const QString& linker);
    /// `obj` may be null; `pt` is on the screen.
    void popMenu(BaseObject* obj, const QPoint& pt);
    /// The selection has changed.
    void resetActionEnable();
    /// Five fingers were held still.
    void blackScreen();
    /// Two or more fingers in the select or free-move mode; none when they have gone.
    void fingersMoved(const QList<QTouchEvent::TouchPoint>& points);
    /// A text object wants its document edited.
    void changeText(QTextDocument* doc);
    /// A table wants its edit cell edited.
    void tableText(TableObject* table);

protected:
    bool event(QEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent*) override {}
    void dragLeaveEvent(QGraphicsSceneDragDropEvent*) override {}
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& exposed) override;
    void drawForeground(QPainter* painter, const QRectF& exposed) override;

private:
    /// Ends the stroke or drag under way, unless the page is going.
    void finishInput();

    int m_pageId;
    int m_stamp;
    DrawingSettings m_settings;
    ToolMode m_toolMode = ToolMode::Select;

    std::unique_ptr<ObjectStack> m_stack;
    std::unique_ptr<PageBackground> m_background;
    std::unique_ptr<PageTools> m_tools;
    std::unique_ptr<PageCamera> m_camera;
    std::unique_ptr<Recorder> m_recorder;
    std::unique_ptr<PageHistory> m_history;
    std::unique_ptr<Gesture> m_gesture;
    std::unique_ptr<PageEditor> m_editor;
    std::unique_ptr<PageInput> m_input;
    std::unique_ptr<AnimateManager> m_animateManager;
    std::unique_ptr<ObjectRelay> m_relay;
};

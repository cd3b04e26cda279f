/*
 * Joins a page's objects, its Qt scene and the parts that work on them. An object enters through
 * adopt() and addObject() and leaves through removeObject(); these keep the stacking order and the
 * scene's items in step, while the page stays the object's QObject parent throughout. Mouse events
 * go to the input part first and reach Qt's own handling only if it declines them; touches end at
 * the input part. activate() and deactivate() enclose the time that the page is shown. News of
 * changes leaves as signals.
 */
#include "pages/PageScene.h"

#include "elements/ObjectRelay.h"
#include "elements/players/OpenglObject.h"
#include "foundation/Desktop.h"
#include "foundation/Ids.h"
#include "foundation/records/FileVersion.h"
#include "pages/HitLookup.h"
#include "pages/ObjectSignals.h"
#include "pages/ObjectStack.h"
#include "pages/PageBackground.h"
#include "pages/PageEditor.h"
#include "pages/animation/AnimateManager.h"
#include "pages/camera/PageCamera.h"
#include "pages/clipboard/PasteReader.h"
#include "pages/history/Gesture.h"
#include "pages/history/PageHistory.h"
#include "pages/history/Recorder.h"
#include "pages/input/PageInput.h"
#include "pages/tools/PageTools.h"
#include "platform/ItemAddition.h"
#include "platform/ItemsUnderMouse.h"
#include "platform/PaintedAreas.h"

#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Members are built in the order of their declaration in the class, not of this list. A part that
// is handed another by reference, as the gesture is the history and the input is the editor, must
// therefore be declared after it. The editor comes before the input, so it gets a callback to
// finishInput() instead of a reference.
PageScene::PageScene(QObject* parent)
    : QGraphicsScene(desktopRect(), parent), m_pageId(newObjectId()), m_stamp(fileVersion()),
      m_stack(std::make_unique<ObjectStack>()), m_background(std::make_unique<PageBackground>()),
      m_tools(std::make_unique<PageTools>(*this)),
      m_camera(std::make_unique<PageCamera>(*this, *m_stack)),
      m_recorder(std::make_unique<Recorder>(*this)),
      m_history(std::make_unique<PageHistory>(*this)),
      m_gesture(std::make_unique<Gesture>(*this, *m_history)),
      m_editor(std::make_unique<PageEditor>(*this, *m_history, [this] { finishInput(); })),
      m_input(std::make_unique<PageInput>(*this, *m_editor, *m_history)),
      m_animateManager(std::make_unique<AnimateManager>(*this, *m_history)),
      m_relay(std::make_unique<ObjectRelay>())
{
    connectRelay(*this, *m_relay);
    // Until the page is shown, a list does: the index of a page of 300 strokes takes 100 KB.
    setItemIndexMethod(NoIndex);
    // A queued connection can carry the flags of pageChanged() only if their type is registered.
    qRegisterMetaType<PageChanges>();

    // A stroke or drag under way is ended first, so that the history or a replay doesn't change
    // the objects beneath it.
    connect(m_history.get(), &PageHistory::aboutToStep, this, &PageScene::finishInput);
    connect(m_recorder.get(), &Recorder::aboutToRewind, this, &PageScene::finishInput);
    connect(m_tools.get(), &PageTools::lineDrawn, this,
            [this](const QPointF& from, const QPointF& to) { m_editor->addLine(from, to); });
    connect(m_tools.get(), &PageTools::figureDrawn, this,
            [this](const QPainterPath& path) { m_editor->addFigure(path); });
    connect(m_input.get(), &PageInput::menuWanted, this, &PageScene::popMenu);
    connect(m_input.get(), &PageInput::fingersMoved, this, &PageScene::fingersMoved);
    connect(m_input.get(), &PageInput::selectionMade, this, &PageScene::resetActionEnable);
    connect(m_input.get(), &PageInput::shapeFinished, this, &PageScene::sendUpdateObject);
    connect(m_background.get(), &PageBackground::lookChanged, this, [this] {
        // A view that caches its background would go on painting the old one from its cache after
        // update() alone.
        for (QGraphicsView* view : views())
            view->resetCachedContent();
        update();
        markChanged(PageChange::Backdrop);
    });
    connect(m_background.get(), &PageBackground::contentChanged, this,
            [this] { markChanged(PageChange::Kept | PageChange::Drawn); });
}

void PageScene::finishInput()
{
    // Null once the destructor has let the input go. reset() empties the pointer before it
    // deletes, so even a call made while the input is being destroyed stops here.
    if (m_input)
        m_input->finish();
}

PageScene::~PageScene()
{
    // The items go first, while the parts of the page that they may signal to are still there.
    blockSignals(true);
    m_input.reset();
    m_camera.reset();
    // Deletes the items that are in the scene. Adopted objects that are off the page aren't among
    // them; those still left go as QObject children, after the parts of the page.
    clear();
}

void PageScene::setPageId(int id)
{
    m_pageId = id;
    registerId(id);
}

ObjectList PageScene::objects() const
{
    return m_stack->objects();
}

bool PageScene::holds(const BaseObject* object) const
{
    return m_stack->contains(object);
}

BaseObject* PageScene::findObject(int id) const
{
    return m_stack->find(id);
}

BaseObject* PageScene::objectOf(QGraphicsItem* item) const
{
    auto* object = item ? qobject_cast<BaseObject*>(item->toGraphicsObject()) : nullptr;
    // Rejects an object that is in the scene without being in the page's own stack. An item that
    // is no BaseObject is null by now, and so gives null whatever holds() answers.
    return holds(object) ? object : nullptr;
}

bool PageScene::hasHiddenObjects() const
{
    const ObjectList all = objects();
    // True of an empty list, so an empty page counts as having nothing hidden.
    return !std::all_of(all.begin(), all.end(), std::mem_fn(&BaseObject::isVisible));
}

bool PageScene::hasOpenglObject() const
{
    const ObjectList all = objects();
    return std::any_of(all.begin(), all.end(), OpenglObject::isIn);
}

ObjectList PageScene::selectedObjects(const QList<QGraphicsItem*>& items) const
{
    ObjectList objects;
    for (QGraphicsItem* item : items) {
        BaseObject* object = objectOf(item);
        if (object && !object->isLocked())
            objects.append(object);
    }
    // selectedItems() comes in no particular order, so the stacking order has to be restored from
    // the z values.
    std::sort(objects.begin(), objects.end(),
              [](const BaseObject* a, const BaseObject* b) { return a->zValue() < b->zValue(); });
    return objects;
}

void PageScene::selectHitBy(const QPainterPath& area)
{
    // Starts as all that was selected and loses each item that is hit, so that what remains is to
    // be deselected. With A and B selected and an area that touches B and C, B is struck from the
    // list, C is newly selected and sets the flag, and A is left to be deselected.
    QList<QGraphicsItem*> deselected = selectedItems();
    bool changed = false;
    {
        // One signal for the whole, as setSelectionArea() gives.
        const QSignalBlocker quiet(this);
        for (QGraphicsItem* item : HitLookup(*this).touching(area)) {
            if (!(item->flags() & QGraphicsItem::ItemIsSelectable))
                continue;
            changed |= !item->isSelected();
            deselected.removeOne(item);
            item->setSelected(true);
        }
        for (QGraphicsItem* item : deselected)
            item->setSelected(false);
    }
    // An area that touches just what was selected already gives no signal.
    if (changed || !deselected.isEmpty())
        emit selectionChanged();
}

void PageScene::adopt(BaseObject* object)
{
    // An object that comes back to the page is its child already. It keeps its old z value, and
    // its signals aren't connected a second time.
    if (object->parent() == this)
        return;
    object->setParent(this);
    object->setFlag(QGraphicsItem::ItemIsMovable);
    object->setFlag(QGraphicsItem::ItemIsSelectable);
    object->setZValue(reservePlace());
    object->setRelay(m_relay.get());
    connectObject(*this, object);
}

qreal PageScene::reservePlace()
{
    return m_stack->reservePlace();
}

void PageScene::addObject(BaseObject* object)
{
    if (!holds(object)) {
        // Comes first, so that the object has its z value, relay and connections before it enters
        // the stack and the scene.
        adopt(object);
        m_stack->insert(object);
        platform::addItemInPlace(*this, *object, object->paintedBounds());
        if (OpenglObject::isIn(object))
            emit modelsChanged();
    }
    // Outside the insertion above, so an object that is on the page already is sent again. One
    // that the recorder is replaying is not sent.
    if (!m_recorder->isReplaying(object))
        emit sendObject(object);
}

void PageScene::removeObject(BaseObject* object)
{
    if (!holds(object))
        return;
    object->stopPlayback();
    // An item taken out while selected keeps its flag, and would be selected again as soon as it
    // was put back.
    object->setSelected(false);
    m_stack->remove(object);
    // The scene gives up the item, but the object remains a QObject child of the page and can be
    // added again.
    removeItem(object);
    if (OpenglObject::isIn(object))
        emit modelsChanged();
}

void PageScene::exchangeObjects(BaseObject* first, BaseObject* second)
{
    if (holds(first) && holds(second))
        m_stack->exchange(first, second);
}

void PageScene::setToolMode(ToolMode mode)
{
    // Runs while toolMode() still gives the old mode, so that a stroke or drag ends under the mode
    // it was made in. Setting the same mode again doesn't interrupt it.
    if (mode != m_toolMode)
        m_input->finish();
    m_toolMode = mode;
    if (mode != ToolMode::Select)
        clearSelection();
    m_background->setDividerVisible(mode == ToolMode::TwoPens);
}

QRectF PageScene::contentRect() const
{
    return sceneRect().united(unitedSceneRect(objects()));
}

QPixmap PageScene::renderThumbnail(const QSize& size, qreal pixelRatio)
{
    // A stroke's picture drawn straight at a tenth of its size keeps one pixel in ten of it, and
    // thin ink comes out dotted or not at all. So the page is drawn at half its size at least,
    // and then shrunk as a whole, every pixel counted.
    constexpr double kLeastScale = 0.5;
    constexpr int kMostOversampling = 8;
    const QRectF content = contentRect();
    const QSize pixels = (QSizeF(size) * pixelRatio).toSize();
    // For content 1920 wide and a thumbnail of 192 pixels, 1920 * 0.5 / 192 gives 5, and the page
    // is drawn 960 wide. For 96 pixels it would be 10, which the limit cuts to 8, or 768 wide. The
    // inner max() keeps a width of zero from dividing.
    const int oversampling =
        std::clamp(int(std::ceil(content.width() * kLeastScale / std::max(pixels.width(), 1))), 1,
                   kMostOversampling);
    QImage large(pixels * oversampling, QImage::Format_RGB32);
    large.fill(Qt::white);
    QPainter painter(&large);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    render(&painter, QRectF(QPointF(), large.size()), content, Qt::IgnoreAspectRatio);
    painter.end();
    // Drawing may have decoded pictures that nobody is looking at. With a view on the page they
    // stay, since its next paint needs them.
    if (views().isEmpty())
        releaseDecoded();
    QPixmap thumbnail = QPixmap::fromImage(
        oversampling == 1 ? large
                          : large.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // At a ratio of 2, a size of 192 points is a pixmap of 384 pixels that still draws 192 points
    // wide.
    thumbnail.setDevicePixelRatio(pixelRatio);
    return thumbnail;
}

void PageScene::finishPlayback()
{
    m_recorder->finish();
    m_animateManager->finishRunning();
}

void PageScene::activate()
{
    // The index method doubles as the mark of an active page: the constructor and deactivate() set
    // NoIndex, and only this method sets the tree.
    if (itemIndexMethod() == BspTreeIndex)
        return;
    setItemIndexMethod(BspTreeIndex);
    // A new index learns the page's rectangle only when it changes: without it, it would hold
    // every item in one cell.
    const QRectF page = sceneRect();
    setSceneRect({});
    setSceneRect(page);
    // Qt would settle on the depth that suits the first few strokes. This one makes the index's
    // cells about as large as a letter.
    setBspTreeDepth(10);
}

void PageScene::deactivate()
{
    m_input->deactivate();
    m_camera->removeCameraWidget();
    finishPlayback();
    for (BaseObject* object : objects())
        object->pausePlayback();
    releaseDecoded();
    // Goes through items() rather than objects(), so that child items inside the objects are
    // covered too.
    for (QGraphicsItem* item : items())
        platform::forgetPaintedAreas(*item);
    setItemIndexMethod(NoIndex);
}

void PageScene::releaseDecoded() const
{
    m_background->backgroundImage().releaseDecoded();
    m_tools->releaseDecoded();
    for (const BaseObject* object : objects())
        object->releaseDecoded();
}

void PageScene::decodeAhead(const QTransform& toDevice) const
{
    std::vector<StoredPicture> pictures;
    for (const BaseObject* object : objects())
        object->addPicturesToShow(pictures, toDevice);
    StoredPicture::decodeTogether(pictures);
}

void PageScene::markChanged(PageChanges what)
{
    emit pageChanged(this, what);
}

bool PageScene::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        m_input->touch(static_cast<QTouchEvent*>(event));
        // Qt sends the updates and the end of a touch only to a receiver that accepted its
        // beginning.
        event->accept();
        return true;
    default:
        return QGraphicsScene::event(event);
    }
}

void PageScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    // Accepts whatever is dragged in; its data is first read on the drop. The empty
    // dragMoveEvent() matters too, as the base class would refuse the drag wherever no item
    // accepts it.
    event->accept();
}

void PageScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    // Never a move, or a file manager would delete the file that it has handed over.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    PasteReader(*this, *m_editor, *m_input).pasteMimeData(*event->mimeData(), event->scenePos());
}

void PageScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_input->mousePress(event))
        return;
    // Must precede the base class, which delivers the press to one of the items under the mouse.
    platform::setItemsUnderMouse(*this, HitLookup(*this).underMouse(*event));
    QGraphicsScene::mousePressEvent(event);
}

void PageScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // To a pen, the second of two quick taps is a press like any other.
    if (m_input->mousePress(event))
        return;
    platform::setItemsUnderMouse(*this, HitLookup(*this).underMouse(*event));
    QGraphicsScene::mouseDoubleClickEvent(event);
}

void PageScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_input->mouseMove(event))
        QGraphicsScene::mouseMoveEvent(event);
}

void PageScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_input->mouseRelease(event))
        QGraphicsScene::mouseReleaseEvent(event);
}

void PageScene::drawBackground(QPainter* painter, const QRectF& exposed)
{
    const QRectF page = sceneRect();
    // contentRect() goes through every object, so it is worked out only when the exposed part
    // reaches beyond the page. A repaint inside the page is spared that.
    m_background->paint(*painter, page, page.contains(exposed) ? page : contentRect());
}

void PageScene::drawForeground(QPainter* painter, const QRectF& exposed)
{
    m_input->paint(*painter, exposed);
}

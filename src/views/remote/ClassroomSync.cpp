/*
 * Turns changes of the lesson into records for the link, and records from the link into changes of
 * the lesson. Received items first enter a queue, which applyReceived() empties at once or, while
 * a dialog, menu or drag is open, on a later timer tick. During that work m_applying is set, so
 * the signals caused by applied items send nothing. The id of the last update sent is kept
 * separately for pages and objects, to recognise its echo.
 */
#include "views/remote/ClassroomSync.h"

#include "elements/ObjectFactory.h"
#include "foundation/Ids.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "pages/PageEditor.h"
#include "pages/PageRecord.h"
#include "pages/PageScene.h"
#include "views/lesson/Lesson.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QThread>

namespace {
constexpr int kRetryMs = 100;
constexpr qint64 kMaxWaitingSize = 256 * 1024 * 1024;
constexpr size_t kMaxWaitingItems = 10'000;

// Whoever opened the dialog, or started the drag, may be holding on to a page or an object.
bool isTeacherInADialog()
{
    // The main event loop is level 1; a nested one, as a drag or exec() runs, makes it 2.
    return QApplication::activeModalWidget() || QApplication::activePopupWidget()
           || QThread::currentThread()->loopLevel() > 1;
}

bool isEcho(std::optional<int>& lastSentUpdate, int id)
{
    // The match also clears the id: after update 7 was sent, the first 7 to come back is dropped
    // and the next one is applied. The exchanged optional holds a value here, so id 0 works as
    // well.
    return lastSentUpdate == id && std::exchange(lastSentUpdate, std::nullopt);
}
} // namespace

ClassroomSync::ClassroomSync(Lesson& lesson, ClassroomLink& link) : m_lesson(lesson), m_link(link)
{
    // Pages that are already there give no pageJoined signal to this object.
    for (PageScene* page : lesson.pages())
        follow(page);
    connect(&lesson, &Lesson::pageJoined, this, &ClassroomSync::follow);
    connect(&lesson, &Lesson::pageAdded, this, &ClassroomSync::slotSendPage);
    connect(&lesson, &Lesson::pageTurned, this, &ClassroomSync::slotUpdatePage);
    connect(&link, &ClassroomLink::receiveClassroom, this, &ClassroomSync::receiveClassroom);

    m_retry.setSingleShot(true);
    m_retry.callOnTimeout(this, &ClassroomSync::applyReceived);
}

void ClassroomSync::follow(PageScene* page)
{
    connect(page, &PageScene::sendObject, this, &ClassroomSync::slotSendObject);
    connect(page, &PageScene::sendUpdateObject, this, &ClassroomSync::slotUpdateObject);
    connect(page, &PageScene::pageChanged, this, [this](PageScene* changed, PageChanges what) {
        // Other changes, such as those marked only as drawn, are not sent from here.
        if (what & PageChange::Sent)
            slotUpdatePage(changed);
    });
}

void ClassroomSync::send(const BaseObject& object, ClassroomItemKind kind)
{
    if (!maySend())
        return;
    SendCmdData item{ClassroomItemType::Object, kind, object.objectId(), {}};
    RecordWriter out(&item.payload);
    writeObject(out, object);
    // Noted before the item goes out, so that its echo can't arrive first.
    if (kind == ClassroomItemKind::Update)
        m_lastSentObjectUpdate = item.id;
    // A record that could not be written completely is not sent.
    if (out.ok())
        m_link.send(item);
}

void ClassroomSync::send(PageScene& page, ClassroomItemKind kind)
{
    if (!maySend())
        return;
    SendCmdData item{ClassroomItemType::Page, kind, page.pageId(), {}};
    RecordWriter out(&item.payload);
    saveForTransfer(out, page);
    if (kind == ClassroomItemKind::Update)
        m_lastSentPageUpdate = item.id;
    if (out.ok())
        m_link.send(item);
}

void ClassroomSync::receiveClassroom(const SendCmdData& item)
{
    // An item that would pass either limit is dropped, which bounds the memory used while a dialog
    // stays open.
    if (m_received.size() < kMaxWaitingItems
        && m_receivedSize + item.payload.size() <= kMaxWaitingSize) {
        m_received.push_back(item);
        m_receivedSize += item.payload.size();
    }
    applyReceived();
}

void ClassroomSync::applyReceived()
{
    // Applying an item may itself let events in; what arrives then waits in the queue for the next
    // try.
    if (m_applying || isTeacherInADialog())
        return m_retry.start(kRetryMs);

    const QScopedValueRollback applying(m_applying, true);
    m_receivedSize = 0;
    // The queue is swapped for an empty one before the loop, so later arrivals can't disturb the
    // iteration. The size restarts at zero with it.
    for (const SendCmdData& item : std::exchange(m_received, {})) {
        // A new item whose id is already registered is a duplicate and is skipped. An update goes
        // on whether its id is known or not.
        const bool isNew = item.kind == ClassroomItemKind::New && !isRegisteredId(item.id);
        if (!isNew && item.kind != ClassroomItemKind::Update)
            continue;
        if (item.type == ClassroomItemType::Object)
            applyObject(item);
        else if (item.type == ClassroomItemType::Page)
            applyPage(item);
    }
}

void ClassroomSync::applyObject(const SendCmdData& item)
{
    const bool isUpdate = item.kind == ClassroomItemKind::Update;
    if (isUpdate && isEcho(m_lastSentObjectUpdate, item.id))
        return;
    RecordReader in(item.payload);
    std::unique_ptr<BaseObject> object = readObject(in);
    if (!object)
        return;

    PageScene& page = *m_lesson.currentPage();
    // An update replaces the whole object: the old one is taken off, and the new one is added just
    // as a new object would be.
    if (isUpdate) {
        page.finishPlayback();
        page.removeObject(page.findObject(item.id));
    }
    page.editor().pushAddObject(std::move(object));
}

void ClassroomSync::applyPage(const SendCmdData& item)
{
    if (isEcho(m_lastSentPageUpdate, item.id))
        return;
    RecordReader in(item.payload);
    std::unique_ptr<PageScene> page = readPage(in);
    if (!page)
        return;

    if (item.kind == ClassroomItemKind::New) {
        m_lesson.addPage(std::move(page));
        return;
    }
    // An update for a page that this lesson doesn't have replaces the page on show.
    PageScene* oldPage = m_lesson.pageById(item.id);
    m_lesson.replacePage(oldPage ? oldPage : m_lesson.currentPage(), std::move(page));
}

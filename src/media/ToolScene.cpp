/*
 * Shows the files image1.jpg, image2.jpg and so on as scene items; m_frames holds them in order
 * while the scene owns them. Loading runs off a timer, so it goes on after reloadFrames() has
 * returned, and loaded() tells when it is over.
 */
#include "media/ToolScene.h"

#include "media/PixItem.h"

namespace {
constexpr int kTickMs = 20;
constexpr int kFramesPerTick = 10;
constexpr int kPitch = PixItem::kSize + 2;
constexpr int kTop = 5;
} // namespace

ToolScene::ToolScene(const QDir& frameFolder) : m_folder(frameFolder)
{
    connect(&m_timer, &QTimer::timeout, this, &ToolScene::timeout);
}

QString ToolScene::framePath(int number) const
{
    return m_folder.filePath(QString("image%1.jpg").arg(number));
}

QStringList ToolScene::framePaths() const
{
    QStringList paths;
    for (const PixItem* frame : m_frames)
        paths << frame->path();
    return paths;
}

QString ToolScene::selectedPath() const
{
    const PixItem* frame = selectedFrame();
    return frame ? frame->path() : QString();
}

void ToolScene::removeFrames()
{
    clearStrip();
    // QDir caches its listing, and files may have come since.
    m_folder.refresh();
    for (const QString& name : m_folder.entryList(QDir::Files, QDir::Unsorted))
        m_folder.remove(name);
}

void ToolScene::reloadFrames()
{
    clearStrip();
    m_timer.start(kTickMs);
}

bool ToolScene::renumberFrames()
{
    // Going upwards, a name is free before it is needed: with 3 deleted from 1 to 5, file 4
    // becomes 3 and then 5 becomes 4.
    for (int i = 0; i < m_frames.size(); ++i) {
        if (!m_frames[i]->rename(framePath(i + 1)))
            return false;
    }
    return true;
}

void ToolScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    PixItem* frame = selectedFrame();
    if (!frame || !QFile::remove(frame->path()))
        return;
    m_frames.removeOne(frame);
    removeItem(frame);
    delete frame;
    emit frameDeleted();
}

PixItem* ToolScene::selectedFrame() const
{
    return static_cast<PixItem*>(selectedItems().value(0));
}

void ToolScene::clearStrip()
{
    // Listeners hear of the lost selection while the frames still exist. clear() then deletes
    // them, so m_frames must be empty by that time.
    clearSelection();
    m_frames.clear();
    clear();
}

// With 95 files, nine ticks load 90; the tenth loads five, misses image96.jpg and stops.
void ToolScene::timeout()
{
    for (int i = 0; i < kFramesPerTick; ++i) {
        const QString path = framePath(m_frames.size() + 1);
        if (!QFile::exists(path)) {
            m_timer.stop();
            emit loaded();
            return;
        }
        auto* frame = new PixItem(path);
        frame->setPos(m_frames.size() * kPitch, kTop);
        addItem(frame);
        m_frames << frame;
        setSceneRect(0, 0, m_frames.size() * kPitch, kTop + PixItem::kSize);
    }
}

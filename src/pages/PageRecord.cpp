#include "pages/PageRecord.h"

#include "elements/ObjectFactory.h"
#include "elements/strokes/CurveObject.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "pages/PageBackground.h"
#include "pages/PageScene.h"
#include "pages/history/Recorder.h"
#include "pages/tools/PageTools.h"
#include "pages/tools/ToolFactory.h"

#include <future>
#include <system_error>

namespace {
void writeContent(RecordWriter& out, PageScene& page)
{
    page.finishPlayback();

    const PageBackground& background = page.background();
    out << page.stamp() << background.backgroundColor() << background.backgroundImage()
        << page.pageId() << background.backgroundMode();

    const ObjectList objects = page.objects();
    out << objects.size();
    // What strokes write of their hit paths they make a batch ahead, on every core.
    constexpr int kObjectsInABatch = 256;
    for (int first = 0; first < objects.size(); first += kObjectsInABatch) {
        const int end = std::min(first + kObjectsInABatch, int(objects.size()));
        std::vector<const CurveObject*> strokes;
        for (int i = first; i < end; ++i) {
            if (const auto* stroke = qobject_cast<const CurveObject*>(objects[i]))
                strokes.push_back(stroke);
        }
        CurveObject::prepareToSave(strokes);
        for (int i = first; i < end; ++i)
            writeObject(out, *objects[i]);
    }

    const QList<BaseTool*> tools = page.tools().tools();
    out << tools.size();
    for (const BaseTool* tool : tools)
        writeTool(out, *tool);
}
} // namespace

void writePage(RecordWriter& out, PageScene& page)
{
    writeContent(out, page);
    page.recorder().write(out);
}

void saveForTransfer(RecordWriter& out, PageScene& page)
{
    writeContent(out, page);
    out << qint32(0);
}

namespace {
/// Has strokes just read drop what they can make again, a batch at a time, so that the next
/// objects take the room. A batch's hit paths are weighed on other threads while the next batch
/// is read.
class StrokeRelease
{
public:
    StrokeRelease() = default;
    StrokeRelease(const StrokeRelease&) = delete;
    StrokeRelease& operator=(const StrokeRelease&) = delete;
    ~StrokeRelease() { settle(); }

    void add(const CurveObject* stroke)
    {
        constexpr size_t kStrokesInABatch = 256;
        m_next.push_back(stroke);
        if (m_next.size() == kStrokesInABatch)
            passOn();
    }

    /// Before anything else reads or changes the strokes.
    void finish()
    {
        passOn();
        settle();
    }

private:
    void passOn()
    {
        settle();
        m_weighed = std::exchange(m_next, {});
        if (m_weighed.empty())
            return;
        try {
            m_weights = std::async(std::launch::async, CurveObject::weighHitPaths, m_weighed);
        } catch (const std::system_error&) {
            // Out of threads: this one weighs them.
            std::promise<std::vector<char>> weights;
            weights.set_value(CurveObject::weighHitPaths(m_weighed));
            m_weights = weights.get_future();
        }
    }

    void settle()
    {
        if (m_weights.valid())
            CurveObject::releaseDecoded(m_weighed, m_weights.get());
        m_weighed.clear();
    }

    std::vector<const CurveObject*> m_next;
    std::vector<const CurveObject*> m_weighed;
    std::future<std::vector<char>> m_weights;
};

PageReading readRecord(RecordReader& in, bool keepWithoutLog)
{
    auto page = std::make_unique<PageScene>();
    page->setStamp(in.read<int>());
    page->background().setBackgroundColor(in.read<QColor>());
    page->background().setBackgroundImage(in.read<StoredPicture>());
    const int id = in.read<int>();
    page->background().setBackgroundMode(in.read<BackgroundMode>());

    StrokeRelease strokes; // after the page, which owns them, so that it goes first
    for (int left = in.readCount(); left > 0 && in.ok(); --left) {
        if (auto object = readObject(in)) {
            if (const auto* stroke = qobject_cast<CurveObject*>(object.get()))
                strokes.add(stroke);
            page->addObject(object.release());
        }
    }
    strokes.finish();
    for (int left = in.readCount(); left > 0 && in.ok(); --left) {
        if (auto tool = readTool(in))
            page->tools().addTool(std::move(tool));
    }
    if (!in.ok())
        return {};
    const qint64 logStart = in.position();
    page->recorder().read(in);
    if (!in.ok() && !keepWithoutLog)
        return {};
    page->setPageId(id); // only now, or a damaged copy would make a sound one look like a repeat
    return {std::move(page), in.ok() ? -1 : logStart};
}
} // namespace

PageReading readPageRecord(RecordReader& in)
{
    return readRecord(in, true);
}

std::unique_ptr<PageScene> readPage(RecordReader& in)
{
    return readRecord(in, false).page;
}

bool saveStrokeImages(const PageScene& page, const QString& folder)
{
    const ObjectList objects = page.objects();
    return std::all_of(objects.begin(), objects.end(), [&folder](const BaseObject* object) {
        const auto* stroke = qobject_cast<const CurveObject*>(object);
        return !stroke || !stroke->isVisible() || stroke->saveRaster(folder);
    });
}

#include "pages/input/StrokePipeline.h"

#include "elements/geometry/Smoothing.h"
#include "elements/strokes/IntelligenceCurve.h"
#include "elements/strokes/PenKinds.h"
#include "elements/strokes/PictureCurve.h"
#include "foundation/Clock.h"
#include "pages/FigureMaker.h"
#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "pages/history/InkCommands.h"
#include "pages/history/PageHistory.h"

namespace {
// A fast device reports far more points than a smooth line needs.
constexpr int kHastyMs = 14;
constexpr double kMinHastyDistance = 30;

// Smoothing trails behind the pen. A point further ahead than this is added twice, to catch up.
constexpr double kCatchUpDistance = 10;
constexpr double kLastCatchUpDistance = 4;

double distanceFromEnd(const CurveObject& stroke, const QPointF& point)
{
    return QLineF(stroke.lastPoint(), point).length();
}
} // namespace

StrokePipeline::StrokePipeline(PageScene& page, PageEditor& editor, PageHistory& history)
    : m_page(page), m_editor(editor), m_history(history), m_buffer(page)
{
}

StrokePipeline::~StrokePipeline() = default;

LiveStroke& StrokePipeline::createStroke()
{
    const DrawingSettings& settings = m_page.settings();
    const PenKind& kind = *penKindOf(strokeTypeOf(m_page.toolMode()));
    std::unique_ptr<CurveObject> stroke = kind.create();
    stroke->setPenWidth(settings.penWidth);
    stroke->setColor(settings.penColor);
    stroke->setLineStyle(settings.lineStyle);
    if (auto* pictured = qobject_cast<PictureCurve*>(stroke.get()))
        pictured->setPixmap(kind.ink == PenInk::Texture ? settings.penTexture : settings.penObject);
    if (auto* intelligent = qobject_cast<IntelligenceCurve*>(stroke.get())) {
        QObject::connect(intelligent, &IntelligenceCurve::figureRecognize, &m_page,
                         [this](const IntelligenceCurve* obj) {
                             FigureMaker(m_page, m_editor).figureRecognize(obj->points().toList());
                         });
    }
    return *m_strokes.emplace_back(std::make_unique<LiveStroke>(LiveStroke{std::move(stroke), {}}));
}

bool StrokePipeline::addStrokePoint(LiveStroke& live, const QPointF& point, bool last, bool showNow)
{
    CurveObject& stroke = *live.stroke;
    const CurveObject::Smoothing smoothing = stroke.smoothing();
    if (smoothing == CurveObject::Smoothing::None) {
        addPointCommand(stroke, point);
        m_buffer.paintStrokeSegment(stroke, showNow);
        return true;
    }
    if (live.smoothWindow.isEmpty()) {
        addSmoothed(live, point);
        return true;
    }

    const double distance = distanceFromEnd(stroke, point);
    const bool hasty =
        elapsedMs() - stroke.lastPointTime() < kHastyMs && distance < kMinHastyDistance;
    if (!last && (hasty || distance < stroke.minStep()))
        return false;

    addSmoothed(live, point);
    if (smoothing == CurveObject::Smoothing::CatchingUp
        && distanceFromEnd(stroke, point) > (last ? kLastCatchUpDistance : kCatchUpDistance))
        addSmoothed(live, point);
    m_buffer.paintStrokeSegment(stroke, showNow);
    return true;
}

void StrokePipeline::addSmoothed(LiveStroke& live, QPointF point)
{
    smoothPoint(live.smoothWindow, point);
    addPointCommand(*live.stroke, point);
}

void StrokePipeline::addPointCommand(CurveObject& stroke, const QPointF& point)
{
    const CommandPtr command = std::make_shared<AddPointCommand>(&stroke, point);
    command->redo();
    if (stroke.joinsThePage())
        m_pointCommands.push_back(command);
}

bool StrokePipeline::commitPendingCommands()
{
    // Taken out first: adding a stroke signals, and whoever listens may end up here again.
    const auto strokes = std::exchange(m_strokes, {});
    const auto pointCommands = std::exchange(m_pointCommands, {});
    for (const auto& live : strokes) {
        live->stroke->finish();
        if (live->stroke->joinsThePage())
            m_editor.pushAddObject(std::move(live->stroke), false);
    }
    // Cleared after the strokes came, so that the scene hears of both areas in one round and the
    // view paints them once. Cleared first, the view would paint the buffer's area, then theirs.
    m_buffer.clear();
    for (const CommandPtr& command : pointCommands)
        m_history.recordCmd(command);
    return !strokes.empty();
}

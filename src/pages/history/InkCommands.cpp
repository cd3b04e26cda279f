/*
 * Keeps runs of stroke points and eraser steps as commands that can be executed, undone, inverted
 * and stored. A run of points lives either in packed steps or, after share(), in the stroke's own
 * point vector plus times; pointAt() and sinceFirst() hide which, and makeRoom() returns to packed
 * steps before anything is appended. Runs grow through extend() or, straight from stored bytes,
 * through readNextSteps(), whose layout must match writeSteps(). Eraser commands note on
 * construction which parts of groups the square reached, and storedAs() later uses this to replace
 * lost groups by their kept parts.
 */
#include "pages/history/InkCommands.h"

#include "elements/content/CombineObject.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "pages/PageScene.h"

#include <QtEndian>

#include <array>
#include <cstring>
#include <limits>
#include <optional>

AddPointCommand::AddPointCommand(CurveObject* stroke, const QPointF& point, bool inverted)
    : SingleCommand(stroke), m_steps{{point.x(), point.y(), 0}}, m_inverted(inverted)
{
}

namespace {
// Comparing bits tells 0.0 from -0.0 and finds a NaN equal to itself, which == on doubles does
// not.
quint64 bitsOf(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

/// Alike to the bit, as the file stores them: QPointF's own comparison lets small differences pass.
bool sameBits(const QPointF& a, const QPointF& b)
{
    return bitsOf(a.x()) == bitsOf(b.x()) && bitsOf(a.y()) == bitsOf(b.y());
}
} // namespace

// While nothing differs from the stroke, m_ownStep is -1 and matches no step.
QPointF AddPointCommand::pointAt(int step) const
{
    if (!isShared())
        return m_steps.at(size_t(step)).point();
    return step == m_ownStep ? m_ownPoint : m_points.at(step);
}

quint16 AddPointCommand::sinceFirst(int step) const
{
    return isShared() ? m_sinceFirst.at(size_t(step)) : m_steps.at(size_t(step)).sinceFirst;
}

// Shares only a run that adds points and has as many steps as the stroke has points, with one
// differing point at most. With steps (1,1), (2,2), (3,3) and a stroke holding (1,1), (1,1),
// (3,3), step 1 differs: m_ownStep becomes 1 and m_ownPoint (2,2). A second difference leaves the
// run packed.
void AddPointCommand::share()
{
    if (!m_object || m_inverted || isShared())
        return;
    const QVector<QPointF>& points = m_object->points();
    if (size_t(points.size()) != m_steps.size())
        return;
    int ownStep = -1;
    for (int i = 0; i < points.size(); ++i) {
        if (sameBits(points.at(i), m_steps[size_t(i)].point()))
            continue;
        if (ownStep >= 0)
            return;
        ownStep = i;
    }
    if (ownStep >= 0) {
        m_ownStep = ownStep;
        m_ownPoint = m_steps[size_t(ownStep)].point();
    }
    m_points = points;
    m_sinceFirst.reserve(m_steps.size());
    for (const Step& step : m_steps)
        m_sinceFirst.push_back(step.sinceFirst);
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<Step>().swap(m_steps);
}

void AddPointCommand::unshare()
{
    if (!isShared())
        return;
    m_steps.reserve(m_sinceFirst.size());
    // pointAt() still reads the shared form here, so m_points, m_ownStep and m_sinceFirst may be
    // reset only after the loop.
    for (int step = 0; step < m_points.size(); ++step) {
        const QPointF point = pointAt(step);
        m_steps.push_back({point.x(), point.y(), m_sinceFirst[size_t(step)]});
    }
    m_points = {};
    m_ownStep = -1;
    std::vector<quint16>().swap(m_sinceFirst);
}

// `step` matters only when adding, since taking a point away acts on the stroke as a whole.
void AddPointCommand::apply(bool add, int step)
{
    if (add)
        m_object->addPoint(pointAt(step));
    else
        m_object->rebuild();
}

void AddPointCommand::redo()
{
    for (int step = 0; step < stepCount(); ++step)
        apply(!m_inverted, step);
}

// Goes backwards, which matters for an inverted run: inverse() turns A, B, C into C, B, A, and
// undoing that adds A, B, C in drawing order again.
void AddPointCommand::undo()
{
    for (int step = stepCount() - 1; step >= 0; --step)
        apply(m_inverted, step);
}

CommandPtr AddPointCommand::inverse() const
{
    auto inverse = std::make_shared<AddPointCommand>();
    inverse->m_object = m_object;
    inverse->m_inverted = !m_inverted;
    for (int step = stepCount() - 1; step >= 0; --step) {
        const QPointF point = pointAt(step);
        // The new run does not carry over the times between the steps; each offset is 0.
        inverse->m_steps.push_back({point.x(), point.y(), 0});
    }
    return inverse;
}

// Refuses before touching the run, so a caller that gets false still has it as it was, shared or
// packed. Offsets are 16 bits wide, which limits a run to 65535 ms after its first step.
bool AddPointCommand::makeRoom(int more, qint64 since, qint64 latest)
{
    // A run that would last longer than its steps can count starts anew.
    if (since < 0 || latest > std::numeric_limits<quint16>::max())
        return false;
    unshare();
    // A run grows a point at a time, and a stroke has a few dozen: a slack of a quarter at most.
    const size_t count = m_steps.size() + size_t(more);
    // With 40 full steps and one more, this reserves 41 + 10 + 4 = 55, so the next 14 points need
    // no new allocation.
    if (count > m_steps.capacity())
        m_steps.reserve(count + m_steps.size() / 4 + 4);
    return true;
}

bool AddPointCommand::extend(const Command& next)
{
    const auto* more = dynamic_cast<const AddPointCommand*>(&next);
    if (!more || more->m_object != m_object || more->m_inverted != m_inverted)
        return false;
    // Offsets of the other run are moved to this run's start: if this began at 1000 and the other
    // at 1500 with offsets 0 and 40, they become 500 and 540. The largest one is checked before
    // any step is appended.
    const qint64 since = qint64(more->time()) - time();
    quint16 latest = 0;
    for (int step = 0; step < more->stepCount(); ++step)
        latest = std::max(latest, more->sinceFirst(step));
    if (!makeRoom(more->stepCount(), since, since + latest))
        return false;
    for (int step = 0; step < more->stepCount(); ++step) {
        const QPointF point = more->pointAt(step);
        m_steps.push_back({point.x(), point.y(), quint16(more->sinceFirst(step) + since)});
    }
    // A stroke's points are logged after it is finished, so a run that has all of them is whole.
    share();
    return true;
}

namespace {
/// The name of the command as a stored log has it.
const QByteArray& storedName()
{
    // Made by RecordWriter itself, so the bytes equal those of a name written field by field, and
    // made once, on first use.
    static const QByteArray name = [] {
        QByteArray bytes;
        RecordWriter(&bytes) << AddPointCommand().name();
        return bytes;
    }();
    return name;
}

/// A stored step: the name, the time, the name again, the point, whether inverted, and the
/// stroke's id. A stroke's points are most of a log, and going through the data stream for each
/// field cost more than the rest of the log.
constexpr int kFieldsSize = 4 + 2 * 8 + 1 + 4;
using StepBytes = std::array<char, 128>;

int stepSize()
{
    const int size = 2 * storedName().size() + kFieldsSize;
    // readNextSteps() sets aside one StepBytes for each step of a batch, so a step must fit in it.
    Q_ASSERT(size <= int(StepBytes().size()));
    return size;
}
} // namespace

// Takes up to `most` stored steps that continue this run and returns how many. It peeks at a batch
// and skips only the accepted steps, so the first one that doesn't belong stays in the reader for
// its caller.
int AddPointCommand::readNextSteps(RecordReader& in, const PageScene& page, int most)
{
    // The fields are checked as read() checks them. A stroke's run is looked at a few steps at a
    // time, and its stroke found once.
    constexpr int kStepsAtOnce = 32;
    std::array<char, kStepsAtOnce * std::tuple_size_v<StepBytes>> bytes{};
    const QByteArray& name = storedName();
    const int nameSize = name.size();
    const int size = stepSize();
    std::optional<qint32> idOfObject;
    const auto takeStep = [&](const char* at) {
        // Both copies of the name must match; another command at this place ends the run.
        if (std::memcmp(at, name.constData(), size_t(nameSize)) != 0
            || std::memcmp(at + nameSize + 4, name.constData(), size_t(nameSize)) != 0)
            return false;
        const qint32 stamp = qFromBigEndian<qint32>(at + nameSize);
        at += 2 * nameSize + 4;
        const QPointF point(qFromBigEndian<double>(at), qFromBigEndian<double>(at + 8));
        const bool inverted = at[16] != 0;
        const qint32 id = qFromBigEndian<qint32>(at + 17);
        if (!RecordReader::isCoordinate(point.x()) || !RecordReader::isCoordinate(point.y())
            || inverted != m_inverted)
            return false;
        // An empty optional equals no id, so the first step always looks its object up, and later
        // ones only when the id changes.
        if (id != idOfObject) {
            if (page.findObject(id) != m_object)
                return false;
            idOfObject = id;
        }
        const qint64 since = qint64(stamp) - time();
        // Comes after the other checks because it unshares the run. A step refused here or earlier
        // changes nothing, which is why share() is needed only when something was taken.
        if (!makeRoom(1, since, since))
            return false;
        m_steps.push_back({point.x(), point.y(), quint16(since)});
        return true;
    };

    int taken = 0;
    for (bool more = true; more && taken < most;) {
        // The division rounds down, so a step cut off at the end is not looked at. With 70 steps
        // wanted and enough bytes, the batches are 32, 32 and 6.
        const int batch =
            int(std::min<qint64>({kStepsAtOnce, most - taken, in.remaining() / size}));
        if (batch <= 0 || !in.peek(bytes.data(), qint64(batch) * size))
            break;
        int steps = 0;
        while (steps < batch && takeStep(bytes.data() + qint64(steps) * size))
            ++steps;
        in.skip(qint64(steps) * size);
        taken += steps;
        // A batch that was not used up has met a foreign step, so reading stops.
        more = steps == batch;
    }
    if (taken > 0)
        share();
    return taken;
}

void AddPointCommand::writeSteps(RecordWriter& out) const
{
    // All at once: a lesson's log holds a step for each point of each stroke.
    const QByteArray& name = storedName();
    const int nameSize = name.size();
    const int size = stepSize();
    const qint32 id = m_object->objectId();
    const char inverted = char(m_inverted ? 1 : 0);
    // May stay uninitialized because the loop fills each step completely: two names, 4 bytes of
    // time, 16 of point, 1 flag and 4 of id.
    QByteArray bytes(stepCount() * size, Qt::Uninitialized);
    char* at = bytes.data();
    for (int step = 0; step < stepCount(); ++step, at += size) {
        std::memcpy(at, name.constData(), size_t(nameSize));
        // Stored as the step's full time, not its offset, since each step must also read as a
        // command of its own.
        qToBigEndian<qint32>(stepTime(step), at + nameSize);
        std::memcpy(at + nameSize + 4, name.constData(), size_t(nameSize));
        char* fields = at + 2 * nameSize + 4;
        const QPointF point = pointAt(step);
        qToBigEndian<double>(point.x(), fields);
        qToBigEndian<double>(point.y(), fields + 8);
        fields[16] = inverted;
        qToBigEndian<qint32>(id, fields + 17);
    }
    out.writeRaw(bytes);
}

// Field order must stay that of the bytes after the second name in writeSteps().
void AddPointCommand::writeStepBody(RecordWriter& out, int step) const
{
    out << pointAt(step) << m_inverted << m_object->objectId();
}

void AddPointCommand::readBody(RecordReader& in, PageScene& page)
{
    QPointF point;
    in >> point >> m_inverted;
    m_steps = {{point.x(), point.y(), 0}};
    // The cast gives null for an object that isn't a stroke, and share() returns early for a run
    // without one.
    m_object = qobject_cast<CurveObject*>(readObjectId(in, page));
}

namespace {
// Notes what the square reaches, level by level. partsReachedBy() also fills in the square to use
// for the parts, which the recursion passes on to groups inside groups.
EraserCommand::Reached reachedThrough(BaseObject* object, const QRectF& square)
{
    EraserCommand::Reached reached{object, {}};
    if (const auto* group = qobject_cast<const CombineObject*>(object)) {
        QRectF partsSquare;
        for (BaseObject* part : group->partsReachedBy(square, &partsSquare))
            reached.parts.push_back(reachedThrough(part, partsSquare));
    }
    return reached;
}

/// The objects of a stored log's eraser steps that stand in for one step.
struct Share
{
    ObjectList strokes;
    ObjectList pictures;
    ObjectList groups;
};

/// Hands what a lost group did with the square to its kept parts, and down through the lost groups
/// among them.
void passOn(const EraserCommand::Reached& group, const KeptObjects& kept, Share& share)
{
    for (const EraserCommand::Reached& part : group.parts) {
        const ObjectType type = part.object->objectType();
        if (!kept.contains(part.object)) {
            // Lost parts that are no groups are dropped. A kept group goes into the list whole and
            // is not entered, as it passes the square on by itself.
            if (type == ObjectType::Combine)
                passOn(part, kept, share);
        } else if (isCurveType(type)) {
            share.strokes.append(part.object);
        } else if (type == ObjectType::Image) {
            share.pictures.append(part.object);
        } else if (type == ObjectType::Combine) {
            share.groups.append(part.object);
        }
    }
}
} // namespace

EraserCommand::EraserCommand(ObjectList objects, const QRectF& square, bool inverted)
    : ListCommand(std::move(objects)), m_square(square), m_inverted(inverted)
{
    for (BaseObject* object : qAsConst(m_objects)) {
        // Recorded now because storedAs() may run later, when the groups' contents may have
        // changed.
        if (object->objectType() == ObjectType::Combine)
            m_groups.push_back(reachedThrough(object, square));
    }
}

std::optional<std::vector<CommandPtr>> EraserCommand::storedAs(const KeptObjects& kept) const
{
    const auto lost = [&kept](const Reached& group) { return !kept.contains(group.object); };
    if (std::none_of(m_groups.begin(), m_groups.end(), lost))
        return std::nullopt;

    ObjectList own;
    for (BaseObject* object : m_objects) {
        // Only lost groups leave the list; a lost object of another type stays in it.
        if (kept.contains(object) || object->objectType() != ObjectType::Combine)
            own.append(object);
    }
    Share share;
    for (const Reached& group : m_groups) {
        if (lost(group))
            passOn(group, kept, share);
    }

    std::vector<CommandPtr> stored;
    const auto store = [this, &stored](CommandPtr command) {
        // Each replacement takes this step's time, so together they stand at its moment in the
        // log.
        command->takeTimeOf(*this);
        stored.push_back(std::move(command));
    };
    if (!own.isEmpty())
        store(alike(own, m_square));
    // Strokes and pictures get the eraser for their type whatever this command's kind, while
    // groups below keep its kind through alike().
    if (!share.strokes.isEmpty())
        store(std::make_shared<PointEraserCommand>(share.strokes, m_square, m_inverted));
    if (!share.pictures.isEmpty())
        store(std::make_shared<ImageEraserCommand>(share.pictures, m_square, m_inverted));
    if (!share.groups.isEmpty())
        store(alike(share.groups, m_square));
    return stored;
}

void EraserCommand::apply(bool erase)
{
    for (BaseObject* object : qAsConst(m_objects)) {
        // The list may hold types that this eraser doesn't handle; they are passed over in both
        // directions.
        if (!erases(object->objectType()))
            continue;
        if (erase)
            object->eraseAt(m_square);
        else
            object->restoreAt(m_square);
    }
}

// readBody() must take the fields in this order: square, flag, then the object list.
void EraserCommand::writeBody(RecordWriter& out) const
{
    out << m_square << m_inverted;
    ListCommand::writeBody(out);
}

void EraserCommand::readBody(RecordReader& in, PageScene& page)
{
    in >> m_square >> m_inverted;
    ListCommand::readBody(in, page);
}

CommandPtr PointEraserCommand::inverse() const
{
    // Built through the constructor, so the parts reached are looked up anew from the groups as
    // they are now.
    return std::make_shared<PointEraserCommand>(m_objects, m_square, !m_inverted);
}

CommandPtr PointEraserCommand::alike(ObjectList objects, const QRectF& square) const
{
    // Passes m_inverted on unchanged, unlike inverse(), so a stored replacement acts in the same
    // direction.
    return std::make_shared<PointEraserCommand>(std::move(objects), square, m_inverted);
}

CommandPtr ImageEraserCommand::inverse() const
{
    return std::make_shared<ImageEraserCommand>(m_objects, m_square, !m_inverted);
}

CommandPtr ImageEraserCommand::alike(ObjectList objects, const QRectF& square) const
{
    return std::make_shared<ImageEraserCommand>(std::move(objects), square, m_inverted);
}

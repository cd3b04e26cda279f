#pragma once

#include "elements/strokes/CurveObject.h"
#include "pages/history/Command.h"

/// Adds points to a stroke, one a step. The log keeps a stroke's run of points as one such command,
/// packed, and stores each point as a command of its own. A run of all the points that its stroke
/// holds shares them instead, when the stroke holds them as they were added but for one at most
/// (a tap moves a pen's second point, which smoothing makes the same as its first). The stroke's
/// points are copied on write, so the run keeps what it logged when they change. Undoing a step
/// empties the whole stroke: a replay undoes all of a stroke's points, and then draws them one by
/// one.
class AddPointCommand : public SingleCommand<CurveObject>
{
public:
    AddPointCommand() = default;
    AddPointCommand(CurveObject* stroke, const QPointF& point, bool inverted = false);

    QString name() const override { return QStringLiteral("AddPointCommand"); }
    void redo() override;
    void undo() override;
    CommandPtr inverse() const override;

    int stepCount() const override
    {
        return int(isShared() ? m_sinceFirst.size() : m_steps.size());
    }
    int stepTime(int step) const override { return time() + sinceFirst(step); }
    void redoStep(int step) override { apply(!m_inverted, step); }
    void writeSteps(RecordWriter& out) const override;
    bool extend(const Command& next) override;
    int readNextSteps(RecordReader& in, const PageScene& page, int most) override;

private:
#pragma pack(push, 2)
    /// Packed, as a long lesson holds hundreds of thousands.
    struct Step
    {
        double x;
        double y;
        quint16 sinceFirst; ///< milliseconds after the run's first step
        QPointF point() const { return {x, y}; }
    };
#pragma pack(pop)

    bool isShared() const
    {
        return !m_sinceFirst.empty();
    }
    QPointF pointAt(int step) const;
    quint16 sinceFirst(int step) const;
    /// Takes the stroke's points in place of the packed steps when they are the same.
    void share();
    void unshare();
    void apply(bool add, int step);
    /// Makes room for `more` steps at the run's end, when they are within the time that it can
    /// count from its first step: `since` that for the first of them, `latest` for the last.
    bool makeRoom(int more, qint64 since, qint64 latest);
    void writeBody(RecordWriter& out) const override
    {
        writeStepBody(out, 0);
    }
    void writeStepBody(RecordWriter& out, int step) const;
    void readBody(RecordReader& in, PageScene& page) override;

    std::vector<Step> m_steps;         ///< empty while shared
    QVector<QPointF> m_points;         ///< the stroke's, while shared
    std::vector<quint16> m_sinceFirst; ///< the times of the shared points
    int m_ownStep = -1;                ///< the shared step whose point isn't the stroke's
    bool m_inverted = false;           // beside the int, as a long lesson holds many runs
    QPointF m_ownPoint;
};

/// One step of an eraser that takes a square out of objects; inverted, it puts the square back.
///
/// A group passes the square on to the parts that it reaches. A record that no longer keeps the
/// group stores the step as steps of the same square on those parts, which a replay of that record
/// finds where the group showed them, since the group's moves are stored as theirs too.
class EraserCommand : public ListCommand
{
public:
    EraserCommand() = default;
    EraserCommand(ObjectList objects, const QRectF& square, bool inverted = false);

    void redo() override { apply(!m_inverted); }
    void undo() override { apply(m_inverted); }
    std::optional<std::vector<CommandPtr>> storedAs(const KeptObjects& kept) const override;

    /// An object that the square reached, and the parts that it reached in it.
    struct Reached
    {
        BaseObject* object;
        std::vector<Reached> parts;
    };

protected:
    virtual bool erases(ObjectType type) const = 0;
    /// A command of the same kind, inverted alike and not yet executed.
    virtual CommandPtr alike(ObjectList objects, const QRectF& square) const = 0;

    QRectF m_square;
    bool m_inverted = false;

private:
    void apply(bool erase);
    void writeBody(RecordWriter& out) const override;
    void readBody(RecordReader& in, PageScene& page) override;

    std::vector<Reached> m_groups; ///< the groups among the objects, when the command was made
};

class PointEraserCommand : public EraserCommand
{
public:
    using EraserCommand::EraserCommand;

    QString name() const override { return QStringLiteral("PointEraserCommand"); }
    CommandPtr inverse() const override;

    static bool canErase(ObjectType type)
    {
        return isCurveType(type) || type == ObjectType::Combine;
    }

private:
    bool erases(ObjectType type) const override { return canErase(type); }
    CommandPtr alike(ObjectList objects, const QRectF& square) const override;
};

class ImageEraserCommand : public EraserCommand
{
public:
    using EraserCommand::EraserCommand;

    QString name() const override { return QStringLiteral("ImageEraserCommand"); }
    CommandPtr inverse() const override;

    static bool canErase(ObjectType type)
    {
        return type == ObjectType::Image || type == ObjectType::Combine;
    }

private:
    bool erases(ObjectType type) const override { return canErase(type); }
    CommandPtr alike(ObjectList objects, const QRectF& square) const override;
};

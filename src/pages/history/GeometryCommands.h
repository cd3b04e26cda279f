#pragma once

#include "pages/history/Command.h"
#include "pages/history/GroupSteps.h"

class SetRectCommand : public SingleCommand<BaseObject>
{
public:
    SetRectCommand() = default;
    SetRectCommand(BaseObject* object, const QRectF& rect)
        : SingleCommand(object), m_oldRect(object->rect()), m_newRect(rect)
    {
    }

    QString name() const override { return QStringLiteral("SetRectCommand"); }
    void redo() override { m_object->setRect(m_newRect); }
    void undo() override { m_object->setRect(m_oldRect); }

private:
    void writeBody(RecordWriter& out) const override;
    void readBody(RecordReader& in, PageScene& page) override;

    QRectF m_oldRect;
    QRectF m_newRect;
};

/// Moves, scales or turns each of its objects by one amount. `Amount` knows its name in the log,
/// how it is applied and stored, its opposite and what it does in an object's own coordinates.
///
/// A group carries its parts along. A record that no longer keeps the group stores the step as
/// steps on those parts, which a replay of the record then finds where the group showed them.
template <typename Amount>
class TransformCommand : public ListCommand
{
public:
    TransformCommand() = default;
    TransformCommand(ObjectList objects, const Amount& amount);

    QString name() const override { return Amount::kName; }
    void redo() override { apply(m_amount); }
    void undo() override { apply(m_amount.opposite()); }
    CommandPtr inverse() const override
    {
        return std::make_shared<TransformCommand>(m_objects, m_amount.opposite());
    }
    std::optional<std::vector<CommandPtr>> storedAs(const KeptObjects& kept) const override;

private:
    /// A group among the objects, what the step does in it and where its parts lay.
    struct Carried
    {
        BaseObject* group;
        LocalTurn turn;
        std::vector<HeldPart> parts;
    };

    void apply(const Amount& amount)
    {
        for (BaseObject* object : qAsConst(m_objects))
            amount.applyTo(*object);
    }

    void writeBody(RecordWriter& out) const override;
    void readBody(RecordReader& in, PageScene& page) override;

    Amount m_amount{};
    std::vector<Carried> m_groups; ///< a move needs none: it carries every part alike
};

struct Move
{
    static constexpr auto kName = "MoveCommand";
    double dx, dy;

    auto fields() { return std::tie(dx, dy); }
    Move opposite() const { return {-dx, -dy}; }
    void applyTo(BaseObject& object) const { object.moveBy(dx, dy); }
    std::optional<LocalTurn> turnOn(const BaseObject&) const { return std::nullopt; }
};

struct Scale
{
    static constexpr auto kName = "ScaleCommand";
    double sx, sy;

    auto fields() { return std::tie(sx, sy); }
    Scale opposite() const { return {1 / sx, 1 / sy}; }
    void applyTo(BaseObject& object) const { object.scaleBy(sx, sy); }
    std::optional<LocalTurn> turnOn(const BaseObject& object) const
    {
        return LocalTurn{QTransform::fromScale(sx, sy), object.rect().topLeft(), sx};
    }
};

struct ScaleAt
{
    static constexpr auto kName = "ScaleAtCommand";
    double sx, sy;
    QPointF centre;

    auto fields() { return std::tie(sx, sy, centre); }
    ScaleAt opposite() const { return {1 / sx, 1 / sy, centre}; }
    void applyTo(BaseObject& object) const { object.scaleAtPoint(centre, sx, sy); }
    std::optional<LocalTurn> turnOn(const BaseObject&) const
    {
        return LocalTurn{QTransform::fromScale(sx, sy), centre, sx};
    }
};

struct Rotate
{
    static constexpr auto kName = "RotateCommand";
    double angle;

    auto fields() { return std::tie(angle); }
    Rotate opposite() const { return {-angle}; }
    void applyTo(BaseObject& object) const { object.rotateBy(angle); }
    std::optional<LocalTurn> turnOn(const BaseObject& object) const
    {
        return LocalTurn{QTransform().rotate(angle), object.rect().center()};
    }
};

struct RotateAt
{
    static constexpr auto kName = "RotateAtCommand";
    double angle;
    QPointF centre;

    auto fields() { return std::tie(angle, centre); }
    RotateAt opposite() const { return {-angle, centre}; }
    void applyTo(BaseObject& object) const { object.rotateAtPoint(centre, angle); }
    std::optional<LocalTurn> turnOn(const BaseObject&) const
    {
        return LocalTurn{QTransform().rotate(angle), centre};
    }
};

using MoveCommand = TransformCommand<Move>;
using ScaleCommand = TransformCommand<Scale>;
using ScaleAtCommand = TransformCommand<ScaleAt>;
using RotateCommand = TransformCommand<Rotate>;
using RotateAtCommand = TransformCommand<RotateAt>;

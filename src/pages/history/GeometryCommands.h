#pragma once

#include "pages/history/Command.h"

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
/// how it is applied and stored, and its opposite.
template <typename Amount>
class TransformCommand : public ListCommand
{
public:
    TransformCommand() = default;
    TransformCommand(ObjectList objects, const Amount& amount)
        : ListCommand(std::move(objects)), m_amount(amount)
    {
    }

    QString name() const override { return Amount::kName; }
    void redo() override { apply(m_amount); }
    void undo() override { apply(m_amount.opposite()); }
    CommandPtr inverse() const override
    {
        return std::make_shared<TransformCommand>(m_objects, m_amount.opposite());
    }

private:
    void apply(const Amount& amount)
    {
        for (BaseObject* object : qAsConst(m_objects))
            amount.applyTo(*object);
    }

    void writeBody(RecordWriter& out) const override;
    void readBody(RecordReader& in, PageScene& page) override;

    Amount m_amount{};
};

struct Move
{
    static constexpr auto kName = "MoveCommand";
    double dx, dy;

    auto fields() { return std::tie(dx, dy); }
    Move opposite() const { return {-dx, -dy}; }
    void applyTo(BaseObject& object) const { object.moveBy(dx, dy); }
};

struct Scale
{
    static constexpr auto kName = "ScaleCommand";
    double sx, sy;

    auto fields() { return std::tie(sx, sy); }
    Scale opposite() const { return {1 / sx, 1 / sy}; }
    void applyTo(BaseObject& object) const { object.scaleBy(sx, sy); }
};

struct ScaleAt
{
    static constexpr auto kName = "ScaleAtCommand";
    double sx, sy;
    QPointF centre;

    auto fields() { return std::tie(sx, sy, centre); }
    ScaleAt opposite() const { return {1 / sx, 1 / sy, centre}; }
    void applyTo(BaseObject& object) const { object.scaleAtPoint(centre, sx, sy); }
};

struct Rotate
{
    static constexpr auto kName = "RotateCommand";
    double angle;

    auto fields() { return std::tie(angle); }
    Rotate opposite() const { return {-angle}; }
    void applyTo(BaseObject& object) const { object.rotateBy(angle); }
};

struct RotateAt
{
    static constexpr auto kName = "RotateAtCommand";
    double angle;
    QPointF centre;

    auto fields() { return std::tie(angle, centre); }
    RotateAt opposite() const { return {-angle, centre}; }
    void applyTo(BaseObject& object) const { object.rotateAtPoint(centre, angle); }
};

using MoveCommand = TransformCommand<Move>;
using ScaleCommand = TransformCommand<Scale>;
using ScaleAtCommand = TransformCommand<ScaleAt>;
using RotateCommand = TransformCommand<Rotate>;
using RotateAtCommand = TransformCommand<RotateAt>;

#pragma once

#include "elements/strokes/CurveObject.h"
#include "pages/history/Command.h"

/// Adds a point to a stroke. Undoing it empties the whole stroke: a replay undoes all of a
/// stroke's points, and then draws them one by one.
class AddPointCommand : public SingleCommand<CurveObject>
{
public:
    AddPointCommand() = default;
    AddPointCommand(CurveObject* stroke, const QPointF& point, bool inverted = false)
        : SingleCommand(stroke), m_point(point), m_inverted(inverted)
    {
    }

    QString name() const override { return QStringLiteral("AddPointCommand"); }
    void redo() override { apply(!m_inverted); }
    void undo() override { apply(m_inverted); }
    CommandPtr inverse() const override;

private:
    void apply(bool add);
    void writeBody(RecordWriter& out) const override;
    void readBody(RecordReader& in, PageScene& page) override;

    QPointF m_point;
    bool m_inverted = false;
};

/// One step of an eraser that takes a square out of objects; inverted, it puts the square back.
class EraserCommand : public ListCommand
{
public:
    EraserCommand() = default;
    EraserCommand(ObjectList objects, const QRectF& square, bool inverted = false)
        : ListCommand(std::move(objects)), m_square(square), m_inverted(inverted)
    {
    }

    void redo() override { apply(!m_inverted); }
    void undo() override { apply(m_inverted); }

protected:
    virtual bool erases(ObjectType type) const = 0;

    QRectF m_square;
    bool m_inverted = false;

private:
    void apply(bool erase);
    void writeBody(RecordWriter& out) const override;
    void readBody(RecordReader& in, PageScene& page) override;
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
};

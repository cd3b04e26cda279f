/*
 * Defines the undoable changes that are special to figures: moving a vertex, and setting the fill
 * colour through the general value command.
 */
#pragma once

#include "elements/shapes/FigureObject.h"
#include "pages/history/ValueCommands.h"

/// Moves one vertex of a figure.
class MoveAnglePoint : public SingleCommand<FigureObject>
{
public:
    // Makes the blank command that read() fills in.
    MoveAnglePoint() = default;
    MoveAnglePoint(FigureObject* figure, int index, const QPointF& from, const QPointF& to)
        : SingleCommand(figure), m_index(index), m_oldPoint(from), m_newPoint(to)
    {
    }

    // Stored logs hold this name, which differs from the class's.
    QString name() const override { return QStringLiteral("MoveAnglePointCommand"); }
    // Needs an object, so a command that isEmpty() must not be run.
    void redo() override { m_object->setPoint(m_index, m_newPoint); }
    void undo() override { m_object->setPoint(m_index, m_oldPoint); }
    CommandPtr inverse() const override;

private:
    void writeBody(RecordWriter& out) const override;
    void readBody(RecordReader& in, PageScene& page) override;

    int m_index = 0;
    QPointF m_oldPoint;
    QPointF m_newPoint;
};

struct FillColorProperty
{
    static constexpr auto kName = "FillColorCommand";
    using Value = QColor;
    static void set(BaseObject& object, const QColor& color);
};

using FillColorCommand = ValueCommand<FillColorProperty>;

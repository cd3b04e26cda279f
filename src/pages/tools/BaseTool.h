#pragma once

#include <QGraphicsWidget>
#include <QPainterPath>

class RecordReader;
class RecordWriter;

/// The class of a teaching tool, as the first field of its record names it.
enum class ToolType {
    Base = 100,
    Curtain = 101,
    SearchLight = 102,
    Ruler = 103,
    Protractor = 104,
    Compasses = 105,
    Triangles = 106,
};

/// A teaching tool that lies over a page. It is saved with the page, but it is not a board object:
/// placing, moving and closing it are neither logged nor undoable.
class BaseTool : public QGraphicsWidget
{
    Q_OBJECT

public:
    explicit BaseTool(ToolType type = ToolType::Base);

    ToolType toolType() const { return m_type; }
    QPainterPath shape() const override { return m_shapePath; }

    /// The common part of the record. A subclass calls these first, then handles its own fields.
    virtual void save(RecordWriter& out) const;
    virtual void load(RecordReader& in);

signals:
    void toolClose(BaseTool* tool);

protected:
    QPainterPath m_shapePath; ///< the outline, in item coordinates

private:
    ToolType m_type;
};

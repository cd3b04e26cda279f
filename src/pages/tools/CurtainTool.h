#pragma once

#include "pages/tools/CoverTool.h"

#include <array>

/// A screen that hides part of the page. A grip in the middle of each edge pulls that edge; where
/// the middle can't be reached, off the screen or under the tool bar, the grip lies nearby.
class CurtainTool : public CoverTool
{
    Q_OBJECT

public:
    CurtainTool();

    void placeOn(const QSize& page) override { resize(page); }
    void save(RecordWriter& out) const override;
    void load(RecordReader& in) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    QList<QPointF> handles() const override;

protected:
    Grab hitTest(const QPointF& pos) override;

private:
    /// Each grip in the middle of its edge or, where that can't be reached, nearby, clear of the
    /// buttons and of the other grips; nothing for one that finds no such place.
    std::array<std::optional<QRectF>, 4> placeGrips() const;
    QRectF gripRect(Qt::Edge edge) const;
    QRectF middleOf(Qt::Edge edge) const;
    void pull(Qt::Edge edge, const QPointF& delta);
};

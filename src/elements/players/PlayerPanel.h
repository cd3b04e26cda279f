#pragma once

#include "elements/PanelObject.h"
#include "elements/players/ButtonBar.h"

/// A panel that shows a live medium, with a bar of buttons along one edge.
class PlayerPanel : public PanelObject
{
    Q_OBJECT

public:
    void setRect(const QRectF& rect) override;
    Restorer snapshot() override;
    void load(RecordReader& in) override;

protected:
    using PanelObject::PanelObject;

    /// Fits the child items to the rectangle.
    virtual void layOut() = 0;

    void paintPoster(QPainter& painter, const char* resource) const;
    /// The background of the buttons.
    void paintBar(QPainter& painter, double top, double height) const;

    ButtonBar m_buttons{*this};
};

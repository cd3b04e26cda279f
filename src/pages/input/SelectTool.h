#pragma once

#include "pages/input/InputTool.h"

#include <QObject>

#include <optional>

/// The select mode's rubber band. A press on an object is left to the object.
class SelectTool : public QObject, public InputTool
{
    Q_OBJECT

public:
    explicit SelectTool(PageScene& page) : m_page(page) {}

    bool press(const Pointer& pointer) override;
    void move(const Pointer& pointer) override;
    void release(const Pointer& pointer) override;
    void finish() override { updateRubberBand(std::nullopt); }
    void paint(QPainter& painter, const QRectF& exposed) const override;

signals:
    /// The rubber band has chosen what it holds.
    void selectionMade();

private:
    void updateRubberBand(const std::optional<QRectF>& band);

    PageScene& m_page;
    QPointF m_pressPoint;
    std::optional<QRectF> m_band;
};

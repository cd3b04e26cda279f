#pragma once

#include <QPainterPath>

class QPainter;

/// What is printed on an instrument: ticks and numbers.
class Markings
{
public:
    static constexpr int kCentimetre = 40;
    static constexpr int kMillimetre = kCentimetre / 10;

    void addTick(const QPointF& from, const QPointF& to);
    void addText(const QPointF& baseline, const QString& text);

    /// A centimetre scale whose ticks hang from `zero` onwards, below a horizontal edge or right of
    /// a vertical one. It covers the offsets from `first` up to `last`; the number of the one at
    /// `zero` would stand at `label`.
    void addScale(const QPointF& zero, Qt::Orientation edge, int first, int last,
                  const QPointF& label);

    /// In the painter's pen.
    void paint(QPainter& painter) const;

private:
    QVector<QLineF> m_ticks;
    QPainterPath m_text;
};

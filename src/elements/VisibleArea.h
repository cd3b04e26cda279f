#pragma once

#include <QPainterPath>
#include <QVector>

class BaseObject;
class QImage;
class QPainter;

/// What the eraser has left of a stroke or a picture, in the object's item coordinates.
class VisibleArea
{
public:
    /// As it is stored. An empty path hides nothing.
    const QPainterPath& path() const { return m_path; }
    void setPath(const QPainterPath& path);

    /// `square` is the eraser's, in scene coordinates.
    void erase(const BaseObject& object, const QRectF& square);

    /// Takes back the latest erase() of that square, and only what it took. A square that is not
    /// remembered, as in a lesson just opened, becomes visible whole.
    void restore(const BaseObject& object, const QRectF& square);

    /// Follows the object's rectangle when a wider pen makes it grow. What was erased stays so.
    void resize(const QRectF& from, const QRectF& to);

    /// Draws what is visible of a picture that fills `rect`.
    void draw(QPainter& painter, const QRectF& rect, const QImage& image) const;
    /// Draws what is visible of a picture of an object whose rectangle is `rect`, with its first
    /// pixel at `origin`, at the size its pixel ratio gives it.
    void drawAt(QPainter& painter, const QRectF& rect, const QPointF& origin,
                const QImage& image) const;

private:
    /// Whether the path is the whole of `rect`, as for an object never erased. Asked at every
    /// paint, so the answer is kept until the path or the rectangle changes.
    bool isWhole(const QRectF& rect) const;
    void changePath(const QPainterPath& path);

    struct Erasure
    {
        QRectF square;
        QPainterPath before;
    };

    QPainterPath m_path;
    QVector<Erasure> m_erasures;
    mutable QRectF m_wholeFor; ///< the rectangle that m_isWhole was found for
    mutable bool m_isWhole = false;
};

/// An eraser's square, given in the scene, in the object's item coordinates.
QRectF squareOn(const BaseObject& object, const QRectF& square);

#pragma once

#include <QPainterPath>
#include <QVector>

#include <array>

class BaseObject;
class QImage;
class QPainter;

/// What the eraser has left of a stroke or a picture, in the object's item coordinates.
class VisibleArea
{
public:
    /// As it is stored. An empty path hides nothing.
    QPainterPath path() const;
    void setPath(const QPainterPath& path);
    /// The same from a path's record (RecordReader::readPathRecord), without unpacking a path
    /// that is made of rectangles.
    void setRecord(const QByteArray& record);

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
    struct Erasure
    {
        QRectF square;
        QPainterPath before;
    };

    /// A path of whole rectangles, such as an area that no eraser has cut: the object's rectangle
    /// and the specks beside it. It is kept as the rectangles, a fraction of the path's room.
    struct Rects
    {
        /// The object's rectangle and the specks that keep a fully erased one out of sight.
        static constexpr size_t kMost = 3;
        using Array = std::array<QRectF, kMost>;

        QRectF first;
        /// Those after the first. Objects of a kind have the same specks, and share them.
        QVector<QRectF> more;
        int count = 0;

        /// Keeps the first `kept` of `rects`.
        void keep(const Array& rects, int kept);
        QPainterPath path() const;
    };

    /// Keeps the erasures.
    void assign(const QPainterPath& path);
    /// Whether the area is the rectangle whole.
    bool isUncut(const QRectF& rect) const;

    QPainterPath m_path; ///< empty while m_rects holds the area
    Rects m_rects;
    QVector<Erasure> m_erasures;
};

/// An eraser's square, given in the scene, in the object's item coordinates.
QRectF squareOn(const BaseObject& object, const QRectF& square);

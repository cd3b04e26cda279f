/*
 * Builds drawn objects for tests and paints them on a page of fixed size. Each builder hands back
 * an object that its caller owns, with its shape and content already set, so a test can erase,
 * record or paint it at once. The full list of samples comes from the same builders, while
 * painting borrows objects and gives them back.
 */
#pragma once

#include "elements/ObjectRelay.h"
#include "elements/content/CombineObject.h"
#include "elements/content/ImageObject.h"
#include "elements/content/ImageWindowObject.h"
#include "elements/content/LinkerObject.h"
#include "elements/shapes/FigureObject.h"
#include "elements/shapes/LineObject.h"
#include "elements/shapes/TableObject.h"
#include "elements/strokes/PackedPoint.h"
#include "elements/strokes/PenKinds.h"
#include "elements/strokes/PictureCurve.h"
#include "support/Images.h"
#include "support/Pointing.h"
#include "support/Printers.h"
#include "support/Strokes.h"

#include <algorithm>
#include <cmath>

using Object = std::unique_ptr<BaseObject>;

constexpr QRectF kSampleBox(50, 50, 170, 100);

inline QImage samplePicture(const QColor& color = Qt::red)
{
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(color);
    // The blue quarter makes the picture uneven, so a flip or quarter turn changes its pixels. The
    // painter is a temporary and has ended before the image is returned.
    QPainter(&image).fillRect(0, 0, 12, 12, Qt::blue);
    return image;
}

inline Object sampleStroke(ObjectType type)
{
    Object object = createObject(type);
    // The cast is unchecked: the type passed in must be one that creates a CurveObject.
    auto& stroke = static_cast<CurveObject&>(*object);
    stroke.setPenWidth(8);
    stroke.setColor(Qt::darkMagenta);
    if (auto* pictured = qobject_cast<PictureCurve*>(&stroke))
        pictured->setPixmap(samplePicture());
    for (int i = 0; i <= 50; ++i) {
        const QPointF point(50 + i * 3.4, 100 + 40 * std::sin(i * i / 300.0));
        // A MaobiCurve takes its width inside the point: at i = 10, x is 84 and the width 7,
        // packed as 700084.
        stroke.addPoint(type == ObjectType::MaobiCurve ? packPoint(point, 2 + i / 2) : point);
    }
    stroke.finish();
    return object;
}

inline std::unique_ptr<FigureObject> sampleFigure(FigureKind kind)
{
    auto figure = std::make_unique<FigureObject>();
    figure->setFillColor(Qt::cyan);
    figure->setFigure(kind, {50, 50, 120, 100});
    return figure;
}

inline std::unique_ptr<LineObject> sampleLine(LineKind kind)
{
    auto line = std::make_unique<LineObject>();
    line->setLine(kind, {50, 50}, {200, 150});
    return line;
}

template <typename T>
std::unique_ptr<T> sampleBox()
{
    auto object = std::make_unique<T>();
    object->setRect(kSampleBox);
    // A type without a branch of its own must have setHtml, which the last branch calls.
    if constexpr (std::is_same_v<T, ImageObject>)
        object->setPixmap(samplePicture());
    else if constexpr (std::is_same_v<T, ImageWindowObject>)
        object->addImage(samplePicture());
    else if constexpr (std::is_same_v<T, TableObject>)
        object->finishDrawing();
    else
        object->setHtml("a <b>bold</b> one");
    return object;
}

inline void addOwned(CombineObject& group, Object part)
{
    // The QObject parent takes over deleting the part, as the unique_ptr gives it up on release.
    part->setParent(&group);
    group.addObject(part.release());
}

/// One object of every kind and style.
inline std::vector<Object> allSamples()
{
    std::vector<Object> samples;
    std::vector<ObjectType> pens;
    for (const PenKind& pen : penKinds()) {
        if (pen.type != ObjectType::TwoPenCurve) // it draws plain strokes
            pens.push_back(pen.type);
    }
    // Sorting by enum value keeps the order of samples independent of the pen table's order.
    std::sort(pens.begin(), pens.end());
    for (ObjectType type : pens)
        samples.push_back(sampleStroke(type));
    // Counts through the enum values, so a kind added after SquarePyramid needs a new bound. Kinds
    // with an empty shape are left out.
    for (int kind = 0; kind <= int(FigureKind::SquarePyramid); ++kind) {
        if (auto figure = sampleFigure(FigureKind(kind)); !figure->shape().isEmpty())
            samples.push_back(std::move(figure));
    }
    for (int kind = 0; kind <= int(LineKind::TwoSegment); ++kind)
        samples.push_back(sampleLine(LineKind(kind)));
    samples.push_back(sampleBox<TableObject>());
    samples.push_back(sampleBox<ImageObject>());
    samples.push_back(sampleBox<ImageWindowObject>());
    samples.push_back(sampleBox<TextObject>());
    samples.push_back(sampleBox<LinkerObject>());
    auto group = std::make_unique<CombineObject>();
    addOwned(*group, sampleStroke(ObjectType::BorderCurve));
    addOwned(*group, sampleBox<TextObject>());
    samples.push_back(std::move(group));
    return samples;
}

/// The objects alone on a small page.
inline QImage lookOf(const ObjectList& objects)
{
    QGraphicsScene scene(0, 0, 400, 300);
    for (BaseObject* object : objects)
        scene.addItem(object);
    const QImage image = rendered(scene);
    // A scene deletes the items it still holds, so they must leave it before it goes out of scope.
    for (BaseObject* object : objects)
        scene.removeItem(object);
    return image;
}

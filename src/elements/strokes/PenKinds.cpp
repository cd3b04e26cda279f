/*
 * Ties each stroke type to its button, command, ink and factory in one table, and answers look-ups
 * from it. Whether a type counts as a stroke at all is decided by the same table, so a new pen
 * needs a row here before isCurveType() accepts it.
 */
#include "elements/strokes/PenKinds.h"

#include "elements/strokes/BorderCurve.h"
#include "elements/strokes/IntelligenceCurve.h"
#include "elements/strokes/MaobiCurve.h"
#include "elements/strokes/ObjectCurve.h"
#include "elements/strokes/SoftCurve.h"
#include "elements/strokes/TextureCurve.h"
#include "elements/strokes/TransparentCurve.h"

namespace {
// Each instance is a plain function with the same signature, whatever the stroke class, so its
// address fits the create field of a row.
template <class Stroke>
std::unique_ptr<CurveObject> create()
{
    // The type comes from the class's default constructor. The two-pen row creates a CurveObject,
    // so its strokes carry ObjectType::Curve and penKindOf() finds the pencil for them.
    return std::make_unique<Stroke>();
}
} // namespace

const std::vector<PenKind>& penKinds()
{
    // Built on the first call and constant from then on, so references to the table and pointers
    // to its rows stay valid while the program runs.
    static const std::vector<PenKind> kinds = {
        {ObjectType::Curve, ActionId::Pencil, "Pencil", "toolButton_pen1", "铅笔", "106.png",
         PenInk::Color, create<CurveObject>},
        {ObjectType::TransparentCurve, ActionId::Highlighter, "Highlighter", "toolButton_pen2",
         "荧光笔", "101.png", PenInk::Color, create<TransparentCurve>},
        {ObjectType::SoftCurve, ActionId::SoftPen, "Soft Pen", "toolButton_pen3", "软笔", "107.png",
         PenInk::Color, create<SoftCurve>},
        {ObjectType::TextureCurve, ActionId::TexturePen, "Texture Pen", "toolButton_pen4", "纹理笔",
         "108.png", PenInk::Texture, create<TextureCurve>},
        {ObjectType::BorderCurve, ActionId::BorderPen, "Outline Pen", "toolButton_pen5", "排笔",
         "102.png", PenInk::Color, create<BorderCurve>},
        {ObjectType::IntelligenceCurve, ActionId::IntelligentPen, "Shape Pen", "toolButton_pen6",
         "智能笔", "103.png", PenInk::Color, create<IntelligenceCurve>},
        {ObjectType::ObjectCurve, ActionId::ObjectPen, "Stamp Pen", "toolButton_pen7", "对象笔",
         "105.png", PenInk::Stamp, create<ObjectCurve>},
        // Plain strokes, blue on the right half of the board.
        {ObjectType::TwoPenCurve, ActionId::TwoPens, "Two Pens", "toolButton_pen8", "双笔",
         "104.png", PenInk::Color, create<CurveObject>},
        {ObjectType::MaobiCurve, ActionId::BrushPen, "Brush", "toolButton_pen9", "毛笔",
         "brush_pen.png", PenInk::Color, create<MaobiCurve>},
    };
    return kinds;
}

const PenKind* penKindOf(ObjectType type)
{
    // No type has two rows, so the first match is the only one.
    for (const PenKind& kind : penKinds()) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

bool isCurveType(ObjectType type)
{
    return penKindOf(type) != nullptr;
}

#pragma once

#include "elements/strokes/CurveObject.h"
#include "foundation/ActionId.h"

#include <memory>
#include <vector>

/// What a pen draws with besides its colour.
enum class PenInk {
    Color,
    Stamp,   ///< the stamp picture of the pen panel
    Texture, ///< the texture picture of the pen panel
};

/// One kind of pen: the strokes it draws and the button that picks it. Its tool mode has the
/// number of its strokes' type.
struct PenKind
{
    ObjectType type;
    ActionId action;
    const char* text;   ///< its command's name in English, which the language files may translate
    const char* button; ///< the object name of its button in the pen panel
    const char* caption;
    const char* picture; ///< its button's picture
    PenInk ink;
    std::unique_ptr<CurveObject> (*create)();
};

/// Every pen, in the order of the pen panel.
const std::vector<PenKind>& penKinds();

/// Null when the type is not that of a stroke.
const PenKind* penKindOf(ObjectType type);

#include "elements/ObjectFactory.h"

#include "elements/content/CombineObject.h"
#include "elements/content/ImageObject.h"
#include "elements/content/ImageWindowObject.h"
#include "elements/content/LinkerObject.h"
#include "elements/content/TextObject.h"
#include "elements/formulas/MathObject.h"
#include "elements/players/AudioObject.h"
#include "elements/players/FlashObject.h"
#include "elements/players/OpenglObject.h"
#include "elements/players/UrlObject.h"
#include "elements/players/VideoObject.h"
#include "elements/shapes/FigureObject.h"
#include "elements/shapes/LineObject.h"
#include "elements/shapes/TableObject.h"
#include "elements/strokes/BorderCurve.h"
#include "elements/strokes/IntelligenceCurve.h"
#include "elements/strokes/MaobiCurve.h"
#include "elements/strokes/ObjectCurve.h"
#include "elements/strokes/SoftCurve.h"
#include "elements/strokes/TextureCurve.h"
#include "elements/strokes/TransparentCurve.h"
#include "foundation/Ids.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

std::unique_ptr<BaseObject> createObject(ObjectType type)
{
    switch (type) {
    case ObjectType::Curve:
    case ObjectType::TwoPenCurve:
        return std::make_unique<CurveObject>();
    case ObjectType::TextureCurve:
        return std::make_unique<TextureCurve>();
    case ObjectType::BorderCurve:
        return std::make_unique<BorderCurve>();
    case ObjectType::SoftCurve:
        return std::make_unique<SoftCurve>();
    case ObjectType::TransparentCurve:
        return std::make_unique<TransparentCurve>();
    case ObjectType::ObjectCurve:
        return std::make_unique<ObjectCurve>();
    case ObjectType::IntelligenceCurve:
        return std::make_unique<IntelligenceCurve>();
    case ObjectType::MaobiCurve:
        return std::make_unique<MaobiCurve>();
    case ObjectType::Figure:
        return std::make_unique<FigureObject>();
    case ObjectType::Line:
        return std::make_unique<LineObject>();
    case ObjectType::Table:
        return std::make_unique<TableObject>();
    case ObjectType::Combine:
        return std::make_unique<CombineObject>();
    case ObjectType::Image:
        return std::make_unique<ImageObject>();
    case ObjectType::ImageWindow:
        return std::make_unique<ImageWindowObject>();
    case ObjectType::Linker:
        return std::make_unique<LinkerObject>();
    case ObjectType::Text:
        return std::make_unique<TextObject>();
    case ObjectType::Math:
        return std::make_unique<MathObject>();
    case ObjectType::Audio:
        return std::make_unique<AudioObject>();
    case ObjectType::Video:
        return std::make_unique<VideoObject>();
    case ObjectType::Flash:
        return std::make_unique<FlashObject>();
    case ObjectType::Url:
        return std::make_unique<UrlObject>();
    case ObjectType::Opengl:
        return std::make_unique<OpenglObject>();
    default:
        return nullptr;
    }
}

void writeObject(RecordWriter& out, const BaseObject& object)
{
    out << object.objectType();
    object.save(out);
}

std::unique_ptr<BaseObject> readObject(RecordReader& in)
{
    const RecordReader::Nesting nesting(in);
    auto object = createObject(in.read<ObjectType>());
    if (!in.require(object != nullptr))
        return nullptr;
    object->load(in);
    if (!in.ok())
        return nullptr;
    registerId(object->objectId());
    return object;
}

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
#include "elements/strokes/PenKinds.h"
#include "foundation/Ids.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

namespace {
template <class Object>
std::unique_ptr<BaseObject> create()
{
    return std::make_unique<Object>();
}

// The objects that are not strokes; those are in the table of pens.
constexpr struct
{
    ObjectType type;
    std::unique_ptr<BaseObject> (*create)();
} kObjects[] = {
    {ObjectType::Figure, create<FigureObject>},
    {ObjectType::Line, create<LineObject>},
    {ObjectType::Table, create<TableObject>},
    {ObjectType::Combine, create<CombineObject>},
    {ObjectType::Image, create<ImageObject>},
    {ObjectType::ImageWindow, create<ImageWindowObject>},
    {ObjectType::Linker, create<LinkerObject>},
    {ObjectType::Text, create<TextObject>},
    {ObjectType::Math, create<MathObject>},
    {ObjectType::Audio, create<AudioObject>},
    {ObjectType::Video, create<VideoObject>},
    {ObjectType::Flash, create<FlashObject>},
    {ObjectType::Url, create<UrlObject>},
    {ObjectType::Opengl, create<OpenglObject>},
};
} // namespace

std::unique_ptr<BaseObject> createObject(ObjectType type)
{
    if (const PenKind* pen = penKindOf(type))
        return pen->create();
    for (const auto& entry : kObjects) {
        if (entry.type == type)
            return entry.create();
    }
    return nullptr;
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

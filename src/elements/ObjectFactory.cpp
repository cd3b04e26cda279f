#include "elements/ObjectFactory.h"

#include "elements/strokes/CurveObject.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"

std::unique_ptr<BaseObject> createObject(ObjectType type)
{
    switch (type) {
    case ObjectType::Curve:
    case ObjectType::TwoPenCurve:
        return std::make_unique<CurveObject>();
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
    return in.ok() ? std::move(object) : nullptr;
}

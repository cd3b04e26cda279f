#pragma once

#include "elements/BaseObject.h"

#include <memory>

/// A new object of that type; null when the type names no class.
std::unique_ptr<BaseObject> createObject(ObjectType type);

/// Writes the object's type, then its record.
void writeObject(RecordWriter& out, const BaseObject& object);

/// Null when the record is damaged or of an unknown type. Records carry no length, so the stream
/// has then failed.
std::unique_ptr<BaseObject> readObject(RecordReader& in);

/*
 * One template serves the commands that set a single property, with a small struct for each
 * property supplying the name, the type and the setter. Objects, old values and new values are
 * parallel lists, and redo and undo differ only in which values they apply. A command made by an
 * edit captures the old values at construction; one read from a log takes both lists from the
 * stream.
 */
#pragma once

#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "pages/history/Command.h"

/// Gives each of its objects a new value of one property, and remembers the old one. `Property`
/// knows its name in the log, the type of its values and how to set one.
template <typename Property>
class ValueCommand : public ListCommand
{
public:
    using Values = QList<typename Property::Value>;

    // Needs Property::get, which some properties lack. Members of a class template are
    // instantiated only when used, so those still compile as long as nothing calls this or the
    // constructor that takes values.
    static Values valuesOf(const ObjectList& objects)
    {
        Values values;
        for (const BaseObject* object : objects)
            values.append(Property::get(*object));
        return values;
    }

    ValueCommand() = default;
    // Takes the old values from the objects as they are now, so it must run before they are
    // changed. The list of values needs one entry for each object, in the same order.
    ValueCommand(const ObjectList& objects, Values values)
        : ListCommand(objects), m_oldValues(valuesOf(objects)), m_newValues(std::move(values))
    {
    }

    QString name() const override { return Property::kName; }
    void redo() override { apply(m_newValues); }
    void undo() override { apply(m_oldValues); }

private:
    void apply(const Values& values)
    {
        for (int i = 0; i < m_objects.size(); ++i)
            Property::set(*m_objects.at(i), values.at(i));
    }

    void writeBody(RecordWriter& out) const override
    {
        // For two objects the stream holds 2, then id, old, new, id, old, new. readBody() relies
        // on this order.
        out << m_objects.size();
        for (int i = 0; i < m_objects.size(); ++i)
            out << m_objects.at(i)->objectId() << m_oldValues.at(i) << m_newValues.at(i);
    }

    void readBody(RecordReader& in, PageScene& page) override
    {
        // A stream that fails midway ends the loop, whatever count was announced.
        for (int left = in.readCount(); left > 0 && in.ok(); --left) {
            BaseObject* object = readObjectId(in, page);
            typename Property::Value oldValue{}, newValue{};
            in >> oldValue >> newValue;
            // Skipped only after both values are read, or the next entry would start in the middle
            // of this one. Of three entries with the second object unknown, two remain.
            if (!object)
                continue;
            m_objects.append(object);
            m_oldValues.append(oldValue);
            m_newValues.append(newValue);
        }
    }

    // Same length and order as m_objects, which apply() indexes together with them.
    Values m_oldValues;
    Values m_newValues;
};

struct LockedProperty
{
    // Stored logs carry this name, so changing it would cut the command off from logs already
    // written.
    static constexpr auto kName = "LockedCommand";
    using Value = bool;
    static bool get(const BaseObject& object) { return object.isLocked(); }
    static void set(BaseObject& object, bool locked) { object.setLocked(locked); }
};

struct VisibleProperty
{
    static constexpr auto kName = "VisibleCommand";
    using Value = bool;
    static bool get(const BaseObject& object) { return object.isVisible(); }
    static void set(BaseObject& object, bool visible) { object.setVisible(visible); }
};

// No edit of ours makes the commands below, but a stored log may hold them.

struct LinkerProperty
{
    // There is no get() here or in the properties below: a command read from a log brings its old
    // values with it.
    static constexpr auto kName = "LinkerCommand";
    using Value = QString;
    static void set(BaseObject& object, const QString& linker)
    {
        object.setLinker(linker, FileOrigin::Record);
    }
};

struct ColorProperty
{
    static constexpr auto kName = "ColorCommand";
    using Value = QColor;
    static void set(BaseObject& object, const QColor& color) { object.setColor(color); }
};

struct PenWidthProperty
{
    static constexpr auto kName = "PenWidthCommand";
    using Value = double;
    static void set(BaseObject& object, double width) { object.setPenWidth(width); }
};

struct TransparenceProperty
{
    static constexpr auto kName = "TransparenceCommand";
    using Value = double;
    static void set(BaseObject& object, double value) { object.setTransparence(value); }
};

struct LineStyleProperty
{
    static constexpr auto kName = "LineStyleCommand";
    using Value = LineStyle;
    static void set(BaseObject& object, LineStyle style) { object.setLineStyle(style); }
};

using LockedCommand = ValueCommand<LockedProperty>;
using VisibleCommand = ValueCommand<VisibleProperty>;
using LinkerCommand = ValueCommand<LinkerProperty>;
using ColorCommand = ValueCommand<ColorProperty>;
using PenWidthCommand = ValueCommand<PenWidthProperty>;
using TransparenceCommand = ValueCommand<TransparenceProperty>;
using LineStyleCommand = ValueCommand<LineStyleProperty>;

/*
 * Writes commands to a stored log and reads them back. A command's record is its time, its name
 * and a body that its class defines; objects are stored by id and looked up on the page again.
 */
#include "pages/history/Command.h"

#include "foundation/Clock.h"
#include "foundation/records/RecordReader.h"
#include "foundation/records/RecordWriter.h"
#include "pages/PageScene.h"

Command::Command() : m_time(elapsedMs()) {}

void Command::write(RecordWriter& out) const
{
    out << m_time << name();
    writeBody(out);
}

void Command::writeSteps(RecordWriter& out) const
{
    for (int step = 0; step < stepCount(); ++step) {
        // The name stands twice for each step: this one tells a reader which class to create, the
        // one from write() is checked by Command::read().
        out << name();
        write(out);
    }
}

void Command::read(RecordReader& in, PageScene& page)
{
    in >> m_time;
    in.require(in.read<QString>() == name());
    readBody(in, page);
}

void ListCommand::writeBody(RecordWriter& out) const
{
    out << m_objects.size();
    for (const BaseObject* object : m_objects)
        out << object->objectId();
}

void ListCommand::readBody(RecordReader& in, PageScene& page)
{
    const int count = in.readCount();
    // Most commands name one object, which a list that grows as it is appended to would give
    // room for two.
    m_objects.reserve(count);
    // Each id is read even if its object is gone, which keeps the stream in step: ids 4, 7 and 9
    // without an object 7 give a list of two.
    for (int left = count; left > 0; --left) {
        if (BaseObject* object = readObjectId(in, page))
            m_objects.append(object);
    }
}

BaseObject* readObjectId(RecordReader& in, const PageScene& page)
{
    return page.findObject(in.read<int>());
}

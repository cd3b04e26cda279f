/*
 * Adds or removes the listed objects one by one; a command read from a log gets its page in
 * readBody(), which must come before either.
 */
#include "pages/history/PresenceCommands.h"

#include "pages/PageScene.h"

void PresenceCommand::add()
{
    for (BaseObject* object : qAsConst(m_objects))
        m_page->addObject(object);
}

void PresenceCommand::remove()
{
    for (BaseObject* object : qAsConst(m_objects))
        m_page->removeObject(object);
}

void PresenceCommand::readBody(RecordReader& in, PageScene& page)
{
    m_page = &page;
    ListCommand::readBody(in, page);
}

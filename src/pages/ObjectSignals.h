#pragma once

class BaseObject;
class ObjectRelay;
class PageScene;

/// Has the page carry out what the handles of its objects ask for through its relay, and pass on
/// what they ask of the view.
void connectRelay(PageScene& page, ObjectRelay& relay);
/// Connects what an object of a few kinds asks for besides.
void connectObject(PageScene& page, BaseObject* object);

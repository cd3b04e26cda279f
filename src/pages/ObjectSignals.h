#pragma once

class BaseObject;
class PageScene;

/// Has the page carry out what the object's handles ask for, and pass on what it asks of the view.
void connectObject(PageScene& page, BaseObject* object);

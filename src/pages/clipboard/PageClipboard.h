#pragma once

#include "elements/BaseObject.h"

#include <memory>

class PageScene;

/// Takes a page's selected objects to the system's clipboard, and what is there onto the page.
class PageClipboard
{
public:
    static constexpr auto kMimeType = "object";

    explicit PageClipboard(PageScene& page) : m_page(page) {}

    /// False, and reported, when a file that an object holds can't be read.
    bool copySelected();
    void cutSelected();
    void paste();
    void cloneSelected();

    /// The objects in clipboard data, each with an id of its own, as far as the data is sound.
    static std::vector<std::unique_ptr<BaseObject>> readObjects(const QByteArray& data);

private:
    PageScene& m_page;
};

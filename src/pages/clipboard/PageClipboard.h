#pragma once

#include "elements/BaseObject.h"

#include <memory>

class PageEditor;
class PageHistory;
class PageInput;
class PageScene;

/// Takes a page's selected objects to the system's clipboard, and what is there onto the page.
class PageClipboard
{
public:
    static constexpr auto kMimeType = "object";

    PageClipboard(PageScene& page, PageEditor& editor, PageHistory& history, PageInput& input)
        : m_page(page), m_editor(editor), m_history(history), m_input(input)
    {
    }

    /// False, and reported, when a file that an object holds can't be read.
    bool copySelected();
    void cutSelected();
    void paste();
    void cloneSelected();

    /// The objects in clipboard data, each with an id of its own, as far as the data is sound.
    static std::vector<std::unique_ptr<BaseObject>> readObjects(const QByteArray& data);

private:
    PageScene& m_page;
    PageEditor& m_editor;
    PageHistory& m_history;
    PageInput& m_input;
};

#pragma once

#include "elements/BaseObject.h"

class CombineObject;
class PageEditor;
class PageHistory;
class PageInput;
class PageScene;

/// The commands on a page's selected objects. Locked ones take no part, and a selection that
/// doesn't suit the command means nothing happens.
class SelectionEditor
{
public:
    SelectionEditor(PageScene& page, PageEditor& editor, PageHistory& history, PageInput& input)
        : m_page(page), m_editor(editor), m_history(history), m_input(input)
    {
    }

    void alignSelected(Qt::Edge edge);
    void combineSelected();
    void breakCombine();
    void lockSelected();
    void hideSelected();
    void deleteSelected();

    // The one selected object changes places with another. Neither logged nor undoable.
    void bringToFront() { exchangeWithNeighbour(kFarthest); }
    void bringForward() { exchangeWithNeighbour(1); }
    void sendBackward() { exchangeWithNeighbour(-1); }
    void sendToBack() { exchangeWithNeighbour(-kFarthest); }

private:
    static constexpr int kFarthest = 1 << 30;

    ObjectList selection();
    void exchangeWithNeighbour(int distance);

    PageScene& m_page;
    PageEditor& m_editor;
    PageHistory& m_history;
    PageInput& m_input;
};

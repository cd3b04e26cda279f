#pragma once

#include "elements/BaseObject.h"

class CombineObject;
class PageScene;

/// The commands on a page's selected objects. Locked ones take no part, and a selection that
/// doesn't suit the command means nothing happens.
class SelectionEditor
{
public:
    explicit SelectionEditor(PageScene& page) : m_page(page) {}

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
};

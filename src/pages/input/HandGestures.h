#pragma once

#include <QLineF>
#include <QTimer>
#include <QTouchEvent>

#include <optional>

class PageEditor;
class PageScene;

using TouchPoints = QList<QTouchEvent::TouchPoint>;

/// The box of the fingers' scene positions, in whole units.
QRect boxOf(const TouchPoints& points);

/// Five fingers, laid down together and held still, ask for the black screen.
class FiveFingerHold
{
public:
    explicit FiveFingerHold(PageScene& page);

    /// `together`: the first finger has only just landed.
    void follow(const TouchPoints& points, bool together);
    void cancel();

private:
    QTimer m_timer; // fingers that are really still cause no events
    std::optional<QRect> m_box;
};

/// Two fingers move all that is on the page and, in the select mode, zoom it.
class PageDrag
{
public:
    PageDrag(PageScene& page, PageEditor& editor) : m_page(page), m_editor(editor) {}

    void begin(const QLineF& fingers);
    /// The moves are steps of the page's gesture.
    void step(const QLineF& fingers);

private:
    PageScene& m_page;
    PageEditor& m_editor;
    QPointF m_lastCentre;
    double m_referenceSpread = 0;
};

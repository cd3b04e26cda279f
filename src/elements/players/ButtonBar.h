#pragma once

#include <QList>
#include <QString>

#include <functional>

class GraphicsButton;
class QGraphicsObject;
class QPointF;

/// The row of buttons on a player. They are child items of their owner.
class ButtonBar
{
public:
    using Action = std::function<void()>;

    /// From one player button to the next.
    static constexpr int kPitch = 31;

    explicit ButtonBar(QGraphicsObject& owner) : m_owner(owner) {}

    GraphicsButton* add(const QString& name, const char* picture, const Action& action);

    /// Play, pause and stop, which call the player's functions of those names.
    template <typename Player>
    void addPlayPauseStop(Player* player)
    {
        addPlayPauseStop([player] { player->play(); }, [player] { player->pause(); },
                         [player] { player->stop(); });
    }

    /// Lines the buttons up on whole units, from `first` to the right.
    void place(const QPointF& first, int pitch = kPitch);
    void setVisible(bool visible);

private:
    void addPlayPauseStop(const Action& play, const Action& pause, const Action& stop);

    QGraphicsObject& m_owner;
    QList<GraphicsButton*> m_buttons;
};

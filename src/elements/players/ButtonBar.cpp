/*
 * Creates a player's buttons as child items of the owner and sets them in a row in the order they
 * were added. The owner is also the context of each click connection, so the actions end with it.
 */
#include "elements/players/ButtonBar.h"

#include "foundation/UiText.h"
#include "foundation/widgets/GraphicsButton.h"

#include <cmath>

namespace {
constexpr int kPlayTextId = 242;
constexpr int kPauseTextId = 243;
constexpr int kStopTextId = 244;
} // namespace

GraphicsButton* ButtonBar::add(const QString& name, const char* picture, const Action& action)
{
    auto* button = new GraphicsButton(name, m_buttons.size() + 1, &m_owner);
    button->setPixmap(QPixmap(picture));
    button->setTransformationMode(Qt::SmoothTransformation);
    QObject::connect(button, &GraphicsButton::clicked, &m_owner, action);
    m_buttons.append(button);
    return button;
}

void ButtonBar::addPlayPauseStop(const Action& play, const Action& pause, const Action& stop)
{
    add(uiText(kPlayTextId, "Play"), ":/UI/editIcon/audio_play.png", play);
    add(uiText(kPauseTextId, "Pause"), ":/UI/editIcon/audio_pause.png", pause);
    add(uiText(kStopTextId, "Stop"), ":/UI/editIcon/audio_stop.png", stop);
}

void ButtonBar::place(const QPointF& first, int pitch)
{
    // Truncation goes toward zero: from (10.7, 5.2) with a pitch of 31, three buttons stand at x =
    // 10, 41 and 72, y = 5.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setPos(std::trunc(first.x()) + i * pitch, std::trunc(first.y()));
}

void ButtonBar::setVisible(bool visible)
{
    for (GraphicsButton* button : qAsConst(m_buttons))
        button->setVisible(visible);
}

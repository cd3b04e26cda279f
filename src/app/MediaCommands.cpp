/*
 * Ties the media commands to their tools: the screen lock and the recorder bar are made at first
 * use and kept, while a new video editor is built for each call and holds it until closed.
 */
#include "app/MediaCommands.h"

#include "foundation/CommandTable.h"
#include "media/RecordToolBar.h"
#include "media/ScreenHold.h"
#include "media/VideoEditor.h"

MediaCommands::MediaCommands(QWidget& window) : QObject(&window), m_window(window) {}

// Defined here, where ScreenHold is a complete type, as the unique_ptr needs in order to delete
// it.
MediaCommands::~MediaCommands() = default;

void MediaCommands::addCommands(CommandTable& commands)
{
    commands.add(ActionId::ScreenHold, [this] { screenHold(); });
    commands.add(ActionId::RecordScreen, [this] { recordScreen(); });
    commands.add(ActionId::VideoEditor, [this] { VideoEditor(&m_window).exec(); });
}

void MediaCommands::screenHold()
{
    if (!m_screenHold)
        m_screenHold = std::make_unique<ScreenHold>();
    m_screenHold->lock();
}

// The pointer is cleared at once, so a recording started before the deletion gets a new bar, and a
// second call does nothing.
void MediaCommands::closeRecorder()
{
    // Later, since the bar may be waiting for an answer to its save dialog.
    if (m_recorderBar)
        std::exchange(m_recorderBar, nullptr)->deleteLater();
}

void MediaCommands::recordScreen()
{
    if (!m_recorderBar)
        m_recorderBar = new RecordToolBar("Recorder", &m_window);
    m_recorderBar->show();
    m_recorderBar->recordStart();
}

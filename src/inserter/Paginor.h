#pragma once

#include "platform/WindowMessages.h"

#include <QQueue>

/// Answers Tabulo's requests, one at a time: it puts the pictures of the hand-over folder into the
/// document that is open on the screen.
class Paginor : public QObject
{
public:
    Paginor();

private:
    void receive(const platform::WindowMessage& message);
    void onInsertAnnotations(platform::WindowHandle requester);

    platform::MessageWindow m_window;
    QQueue<platform::WindowHandle> m_requests; ///< the first is being worked on
};

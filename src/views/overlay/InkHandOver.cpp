/*
 * Writes the page's strokes as images into a shared folder, posts a request to Paginor's window
 * and deletes the strokes when the reply reports success. The timer marks a request as
 * outstanding, and a call made meanwhile is only remembered, to be run by requestEnded() after a
 * reply or a timeout.
 */
#include "views/overlay/InkHandOver.h"

#include "foundation/Files.h"
#include "pages/PageEditor.h"
#include "pages/PageRecord.h"
#include "pages/PageScene.h"
#include "platform/HandOver.h"
#include "platform/WindowMessages.h"

#include <QDir>

using namespace platform;

namespace {
// Paginor doesn't answer a request that it had to abandon.
constexpr int kPatienceMs = 30'000;
} // namespace

InkHandOver::InkHandOver(PageScene& page) : QObject(&page), m_page(page)
{
    m_patience.setSingleShot(true);
    m_patience.callOnTimeout(this, &InkHandOver::requestEnded);
}

void InkHandOver::insertIntoOffice()
{
    const WindowHandle paginor = findWindow(handover::kPaginorTitle);
    m_wantedAgain = paginor != kNoWindow && m_patience.isActive();
    if (paginor == kNoWindow || m_wantedAgain)
        return;

    const QString folder = handover::folder();
    // Images left by an earlier request must not be taken for this one's.
    removePath(QFileInfo(folder));
    if (!QDir().mkpath(folder) || !saveStrokeImages(m_page, folder)) {
        removePath(QFileInfo(folder));
        emit failed("Can not write the strokes to " + folder);
        return;
    }

    // Each request is answered on a window of its own, which knows the strokes that went with it.
    auto* request = new MessageWindow({}, this);
    // The list of strokes is fixed now, so ink drawn before the reply arrives stays on the page.
    connect(request, &MessageWindow::received, this,
            [this, request, strokes = m_page.objects()](const WindowMessage& reply) {
                if (reply.number != MessageNumber::InsertAnnotations
                    || reply.wParam != handover::kInsertReply)
                    return;
                request->deleteLater();
                if (reply.lParam == 1)
                    m_page.editor().deleteObjects(strokes);
                // A late reply still removes its own strokes, but it must not end a newer request.
                if (request == m_latestRequest)
                    requestEnded();
            });
    m_latestRequest = request;
    // If the message can't be posted, the timer stays idle and the next call may try at once.
    if (postMessage(paginor, {MessageNumber::InsertAnnotations, handover::kInsertRequest,
                              request->handle()}))
        m_patience.start(kPatienceMs);
}

void InkHandOver::requestEnded()
{
    // Stopped first, or the repeated call would find a request outstanding and only be remembered
    // again.
    m_patience.stop();
    if (m_wantedAgain)
        insertIntoOffice();
}

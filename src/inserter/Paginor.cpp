/*
 * Takes insert requests as window messages and works them off in order of arrival. For each one it
 * moves the files of the hand-over folder into a temporary folder, reads every picture's place
 * from its name and passes the list on to the open document. The requester gets a reply on
 * success; otherwise the error is shown here.
 */
#include "inserter/Paginor.h"

#include "inserter/PictureName.h"
#include "platform/HandOver.h"
#include "platform/OpenDocuments.h"

#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>

using namespace platform;

namespace {
/// The board names places in the interface's points; the office counts the display's pixels.
QRect onDisplay(const QRect& place)
{
    // At a ratio of 1.5, a place of 200 by 80 at (100, 40) becomes 300 by 120 at (150, 60).
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1;
    return QRectF(QPointF(place.topLeft()) * ratio, QSizeF(place.size()) * ratio).toRect();
}

/// Empties the hand-over folder before the work begins, so that whatever becomes of this request,
/// the next one doesn't meet its pictures.
QList<PlacedPicture> takePictures(const QTemporaryDir& ownFolder)
{
    QList<PlacedPicture> pictures;
    const QString folder = handover::folder();
    if (folder.isEmpty())
        return pictures;
    // Time alone sorts the newest first; reversed, the pictures are listed from the oldest on.
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(everything, QDir::Time | QDir::Reversed)) {
        const QString path = ownFolder.filePath(entry.fileName());
        const std::optional<QRect> place =
            entry.isFile() ? parsePictureName(entry.fileName()) : std::nullopt;
        // The move comes first in the condition, so that entries without a valid name leave the
        // folder too.
        if (QDir().rename(entry.filePath(), path) && place)
            pictures.append({path, onDisplay(*place)});
    }
    return pictures;
}

void showFailure(const QString& description)
{
    auto* box = new QMessageBox(QMessageBox::Critical, handover::kPaginorTitle, description);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}
} // namespace

Paginor::Paginor() : m_window(handover::kPaginorTitle)
{
    connect(&m_window, &MessageWindow::received, this, &Paginor::receive);
}

void Paginor::receive(const WindowMessage& message)
{
    if (message.number != MessageNumber::InsertAnnotations
        || message.wParam != handover::kInsertRequest)
        return;
    m_requests.enqueue(message.lParam);
    // More than one entry means that a call further up the stack is in the loop below, which will
    // reach this request as well.
    if (m_requests.size() > 1)
        return; // messages go on arriving while the office is waited for
    // The head is removed only after its work; taken out earlier, it would let a nested call start
    // a second insertion.
    for (; !m_requests.isEmpty(); m_requests.dequeue())
        onInsertAnnotations(m_requests.head());
}

void Paginor::onInsertAnnotations(WindowHandle requester)
{
    // Has to outlive the insertion, as the picture paths point into it; its destructor deletes the
    // files.
    const QTemporaryDir ownFolder(privateTempFolder() + "/paginor-XXXXXX");
    const Insertion insertion = ownFolder.isValid()
                                    ? insertIntoOpenDocument(takePictures(ownFolder))
                                    : Insertion{false, ownFolder.errorString()};
    if (insertion.error.isEmpty())
        postMessage(requester,
                    {MessageNumber::InsertAnnotations, handover::kInsertReply, insertion.taken});
    else
        showFailure(insertion.error);
}

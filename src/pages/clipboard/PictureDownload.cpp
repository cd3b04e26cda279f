/*
 * Downloads a picture into a temporary file piece by piece and adds it to the page once it is
 * complete. The constructor starts the request; after that the object lives by the reply's signals
 * and deletes itself when the reply finishes, whether it succeeded or not.
 */
#include "pages/clipboard/PictureDownload.h"

#include "foundation/Folders.h"
#include "foundation/records/StoredPicture.h"
#include "foundation/widgets/MessageBoxes.h"
#include "pages/PageEditor.h"
#include "pages/PageScene.h"
#include "pages/input/PageInput.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTimer>

namespace {
constexpr qint64 kMaxFileSize = 128 * 1024 * 1024;
}

PictureDownload::PictureDownload(PageScene& page, PageEditor& editor, const PageInput& input,
                                 const QUrl& address)
    : QObject(&page), m_page(page), m_editor(editor), m_input(input),
      m_file(tempPath() + "download-XXXXXX")
{
    m_file.open();
    // A redirection may lead from http to https, but not back.
    m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_network.setTransferTimeout();
    m_reply = m_network.get(QNetworkRequest(address));
    connect(m_reply, &QNetworkReply::readyRead, this, &PictureDownload::downloadReadyRead);
    // abort() emits finished() while it runs. Queued, the handler doesn't start in the middle of
    // downloadReadyRead().
    connect(m_reply, &QNetworkReply::finished, this, &PictureDownload::downloadFinished,
            Qt::QueuedConnection);
}

void PictureDownload::downloadReadyRead()
{
    const QByteArray piece = m_reply->readAll();
    // The size is checked after each write, so the file can pass the limit by one piece at most.
    // Aborting sets an error on the reply, and downloadFinished() then takes its error path.
    if (!m_file.isOpen() || m_file.write(piece) != piece.size() || m_file.size() > kMaxFileSize)
        m_reply->abort();
}

void PictureDownload::downloadFinished()
{
    deleteLater();
    if (m_reply->error() != QNetworkReply::NoError) {
        // Not from here: the page, and this with it, may go while the box is open.
        QTimer::singleShot(0, qApp, [] { showNotice("This link does not support download"); });
        return;
    }
    // Writes out what is still buffered, since the picture is read through the file's name. The
    // file itself stays until this object is deleted.
    m_file.close();
    const StoredPicture picture = StoredPicture::fromFile(m_file.fileName());
    if (picture.isNull())
        return;
    // Uses the press point as it is now, which may have moved since the download began.
    m_editor.addImage(picture, {m_input.pressPoint(), picture.size()});
    m_page.setToolMode(ToolMode::Select);
}

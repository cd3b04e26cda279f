#pragma once

#include <QNetworkAccessManager>
#include <QTemporaryFile>

class PageEditor;
class PageInput;
class PageScene;

/// Fetches a picture that was dragged out of a web page, and puts it at the page's press point.
/// It belongs to the page, so closing the page ends it.
class PictureDownload : public QObject
{
public:
    static void downloadImage(PageScene& page, PageEditor& editor, const PageInput& input,
                              const QUrl& address)
    {
        new PictureDownload(page, editor, input, address);
    }

private:
    PictureDownload(PageScene& page, PageEditor& editor, const PageInput& input,
                    const QUrl& address);

    void downloadReadyRead();
    void downloadFinished();

    PageScene& m_page;
    PageEditor& m_editor;
    const PageInput& m_input;
    QTemporaryFile m_file;
    QNetworkAccessManager m_network;
    QNetworkReply* m_reply;
};

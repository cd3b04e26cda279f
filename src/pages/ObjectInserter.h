#pragma once

#include <QPointer>
#include <QRectF>

class PageEditor;
class PageScene;

/// Puts players, models and picture windows on a page, each as one undo entry. Made for the call:
/// `ObjectInserter(page, editor).addUrlObject(url, rect)`.
class ObjectInserter
{
public:
    ObjectInserter(PageScene& page, PageEditor& editor);

    // The files are the teacher's own, and go into the lesson. Videos and animations start at once.
    void addVideoObject(const QString& path, const QRectF& rect);
    void addFlashObject(const QString& path, const QRectF& rect);
    void addOpenglObject(const QString& path, const QRectF& rect);
    /// `url` may also be the full path of an HTML file.
    void addUrlObject(const QString& url, const QRectF& rect);

    // These ask the teacher for what they need.
    void insertAudio();
    void insertImageWindow();
    void insertFlash();
    void insertVideo();
    void insertWebLink();
    void insertModel();

    static constexpr QSizeF kVideoSize{500, 410};
    static constexpr QSizeF kFlashSize{500, 440};
    static constexpr QSizeF kModelSize{500, 500};
    static constexpr QSizeF kWebPageSize{600, 530};

private:
    template <typename Player>
    void addPlayer(const QString& path, const QRectF& rect);
    template <typename Player>
    void insertPlayer(QString& folder, const QString& filter, const QSizeF& size);
    /// Empty when cancelled.
    QString askFile(const QString& folder, const QString& filter) const;

    QPointer<PageScene> m_page; ///< it may go away while a dialog is open
    PageEditor& m_editor;       ///< the page's, so only while m_page is there
};

#pragma once

#include <QObject>
#include <QTimer>

class PageScene;

/// Hands a page's strokes to Paginor, and takes them off the page once a document has them.
class InkHandOver : public QObject
{
    Q_OBJECT

public:
    explicit InkHandOver(PageScene& page);

    /// Nothing happens while Paginor isn't running. One request is out at a time, so that no
    /// stroke goes twice; a further one waits for its answer.
    void insertIntoOffice();

signals:
    void failed(const QString& reason);

private:
    void requestEnded();

    PageScene& m_page;
    QTimer m_patience; ///< runs while a request is out
    QObject* m_latestRequest = nullptr;
    bool m_wantedAgain = false;
};
